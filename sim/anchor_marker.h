#pragma once
// Which picture fixes the anchor on each screen, and where the assistant's search finds it.
//
//   start                   the start button's left edge (998; 996 while the cursor is on it)
//   board, popups, confirm  the capital C of the sky report under the board (157)
//   round intro             the small t of "get set" (173)
//   round end               the small d of "round done" (167; greyed, 168, after a round of 0)
//   game over               the capital N of "NICE FLYING" (166)
#include "platform/geometry.h"
#include "sim/game_state.h"

namespace zephyrin {

struct AnchorMarker {
  int pictureId = 0;
  Point found;  // centre of the picture, frame coordinates
};

AnchorMarker AnchorMarkerFor(const GameState& state);

}  // namespace zephyrin
