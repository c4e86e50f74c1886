#pragma once
// Whether a region of a picture is of one colour.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Whether every pixel of the inclusive region, which must lie inside the 24- or 32-bit picture,
// has the blue, green and red of its first one.
bool IsFlatRegion(const Bitmap& picture, const Rect& region);

}  // namespace zephyrin
