#pragma once
// Everything the reader looks at relative to the anchor: every probe region, the board and the
// displaced game-over button's search area. A game is wholly visible when this lies inside.
#include "platform/geometry.h"

namespace zephyrin {

// Offsets from the anchor, right and bottom inclusive.
Rect GameExtentOffsets();

}  // namespace zephyrin
