#pragma once
// Counting and finding pixels of a colour. Colours are 0x00BBGGRR; see colour_tolerance.h for
// what "within the tolerance" means.
#include <optional>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// The number of pixels of CropBitmap(bitmap, inclusive) within `tolerance` of `colour` (parts
// of the rectangle outside the bitmap are black, and count as such). 0 for a null bitmap or
// an inverted rectangle. Palette bitmaps are read through their palette with the same test.
int CountColourInBitmap(const Bitmap& bitmap, Colour colour, const Rect& inclusive, int tolerance);

// The first pixel of the colour inside `exclusive` (right and bottom not included, clipped to
// the bitmap; negative left or top count as 0), in top-left coordinates. Rows run top-down, or
// bottom-up with `fromBottom`; within a row left to right. On 24/32-bit bitmaps a pixel matches
// within `tolerance`, on palette bitmaps only exactly.
std::optional<Point> FindColour(const Bitmap& bitmap, Colour colour, const Rect& exclusive, bool fromBottom,
                                int tolerance = 0);

}  // namespace zephyrin
