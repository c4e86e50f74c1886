#pragma once
// The command buttons' faces (105x30, caption included): normal green, hover lighter green,
// pressed darker green with a sunken edge, disabled grey. Each face is drawn over the skin at
// its button's place, so its rounded corners continue the skin.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/dpi.h"

namespace zephyrin {

inline constexpr int kButtonFaceWidth = 105;
inline constexpr int kButtonFaceHeight = 30;

// The face at a dpi, DpiScaled(105) x DpiScaled(30) pixels, over the skin drawn at that dpi as
// it lies under the button placed at (DpiScaled(slot.x), DpiScaled(slot.y)). Null for an id
// that is no button face.
Bitmap DrawButtonFace(int id, int32_t dpi = kBaseDpi);

}  // namespace zephyrin
