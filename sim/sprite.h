#pragma once
// Small pictures drawn once and laid onto the frame: 32-bit with opacity in the fourth byte.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Lays a 32-bit sprite (or copies a 24-bit picture) onto a 24-bit picture with its top-left
// corner at (x, y); whatever falls outside is clipped.
void PutSprite(Bitmap& target, const Bitmap& sprite, int32_t x, int32_t y);
// Fills the inclusive rectangle of a 24-bit picture with one colour, clipped; cheap for large areas.
void FillSolid(Bitmap& target, const Rect& area, Colour colour);
// Moves every pixel of the inclusive rectangle a fraction `t` of the way towards a colour.
void Shade(Bitmap& target, const Rect& area, Colour colour, double t);
// Copies the inclusive rectangle of `source` to the same place in `target` (same sizes).
void CopyArea(Bitmap& target, const Bitmap& source, const Rect& area);

}  // namespace zephyrin
