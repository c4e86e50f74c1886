#pragma once
// The main window's pictures drawn at the window's dpi: the skin (156), the button faces
// (resource_ids.h) and the preview's gem (158) and ring (172). Sizes and places are the 96-dpi
// ones scaled with DpiScaled, as the window scales its layout; at 96 dpi each picture is its
// bitmap resource.
#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace zephyrin {

// Null for an id that is none of these pictures; a dpi of 0 or less draws at 96.
Bitmap DrawChromePicture(int resourceId, int32_t dpi);
// The ids DrawChromePicture draws, ascending.
std::span<const int> ChromePictureIds();

}  // namespace zephyrin
