#pragma once
// Small pixel helpers for painters and for tests that look at captures.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Fills the part of `area` (top-left origin, right and bottom exclusive) that lies inside a 24-bit
// bitmap; other depths are left alone.
void FillRect(Bitmap& bitmap, const Rect& area, Colour colour);

// The colour of the pixel at (x, y) counted from the top-left corner, for 8-, 24- and 32-bit
// bitmaps (8-bit through the palette); 0 (black) outside the bitmap or for other depths.
Colour ColourAt(const Bitmap& bitmap, Point pixel);

}  // namespace zephyrin
