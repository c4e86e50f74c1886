/*
 * Maps the game's screen, with the hover state or shown score where they matter, to a marker
 * picture and its centre; the board takes the final return.
 */
#include "sim/anchor_marker.h"

#include "sim/game_layout.h"

namespace zephyrin {

AnchorMarker AnchorMarkerFor(const GameState& state) {
  const Point small = layout::FromAnchor(98, -4);
  switch (state.screen) {
    case Screen::kStart: return {state.hover ? 996 : 998, layout::kAnchor};
    case Screen::kRoundIntro: return {173, small};
    case Screen::kRoundEnd: return {state.shownScore == 0 ? 168 : 167, small};
    case Screen::kGameOver: return {166, layout::kAnchor};
    case Screen::kBoard: break;
  }
  return {157, layout::kAnchor};
}

}  // namespace zephyrin
