#pragma once
// The icons: 128 the program's emblem (32x32 and 16x16), 133 a red play triangle and 134 an
// open folder (16x16 each). Images are 32-bit bitmaps whose fourth byte is the opacity.
#include <vector>

#include "platform/bitmap.h"

namespace zephyrin {

// The images of an icon, largest first; empty for an id that is no icon.
std::vector<Bitmap> DrawIconResource(int id);

}  // namespace zephyrin
