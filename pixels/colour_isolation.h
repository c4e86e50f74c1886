#pragma once
// Colour isolation: reduce a picture to one ink colour on a background.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Puts into `out` a new bitmap of the input's size in which every pixel within `tolerance` of
// `colour` is exactly `colour` and every other pixel is `background`; returns whether any pixel
// matched. The new bitmap is made also when nothing matched. `out` may be the input itself, which
// is then replaced. 24- and 32-bit inputs give a 24-bit bitmap; palette inputs keep their
// palette and take the nearest entries. A null input gives a null `out` and false.
bool IsolateColour(const Bitmap& input, Colour colour, Colour background, int tolerance, Bitmap& out);

}  // namespace zephyrin
