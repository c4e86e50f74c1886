#pragma once
// The game's empty board (169): light blue sky with soft clouds, and a small figure standing
// at the bottom-left edge, wholly inside x 24..82, y 266..280 (the corner that the aim
// sampling leaves out). No pixel is near-black (all three channels 40 or less), and every
// pixel of sky and cloud has no more red than blue, while the figure's pixels are warm. The
// alternative set has another blue, clouds of another shape in other places and another figure.
#include "platform/bitmap.h"
#include "resources/art/art_set.h"

namespace zephyrin {

inline constexpr int kBoardWidth = 560;
inline constexpr int kBoardHeight = 281;

Bitmap DrawEmptyBoard(ArtSet set);

}  // namespace zephyrin
