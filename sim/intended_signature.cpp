/*
 * Derives two descriptions of a game state without changing it: a string with one character per
 * position, and a view name. The string begins as dots; the screen's own marks come first, then
 * the round indicators where they show, then the decorations. Both results depend on the state
 * alone.
 */
#include "sim/intended_signature.h"

#include "sim/game_layout.h"

namespace zephyrin {

bool ShowsRoundIndicators(const GameState& state) {
  return state.screen == Screen::kRoundIntro || state.screen == Screen::kBoard;
}

bool ShowsCornerButtons(const GameState& state) { return state.screen == Screen::kBoard; }

std::string IntendedSignature(const GameState& state) {
  std::string signature(layout::kSignatureLength, '.');
  const auto mark = [&](int position, bool shown = true) {
    if (shown) signature[static_cast<size_t>(position)] = 'X';
  };
  switch (state.screen) {
    case Screen::kStart:
      mark(0);
      mark(11);  // the button search around the anchor finds the start button
      break;
    case Screen::kRoundEnd: mark(4); break;
    case Screen::kGameOver: mark(11); break;
    case Screen::kRoundIntro: break;
    case Screen::kBoard:
      mark(12, state.phase == BoardPhase::kReady && state.overlay == Overlay::kNone);
      // The popup's position indexes the string unchecked, so it must lie below kSignatureLength.
      if (state.overlay == Overlay::kPopup) mark(state.popupPosition);
      mark(13, state.round.bag);
      mark(14, state.round.bell);
      mark(15, state.round.gift);
      break;
  }
  if (ShowsRoundIndicators(state)) {
    mark(layout::kTurbo, state.round.turbo);
    mark(layout::kWind, state.round.windy);
    mark(layout::kBonusLamp, state.round.lamp);
  }
  // Runs for each screen, start and end included; entry i of state.decorations must describe the
  // element at kDecorations[i].
  for (size_t i = 0; i < layout::kDecorations.size(); ++i)
    mark(layout::kDecorations[i], state.decorations[i]);
  return signature;
}

std::string ViewName(const GameState& state) {
  switch (state.screen) {
    case Screen::kStart: return "start";
    case Screen::kRoundIntro: return "intro";
    case Screen::kRoundEnd: return "roundend";
    case Screen::kGameOver: return state.displaced ? "gameover-displaced" : "gameover";
    case Screen::kBoard: break;
  }
  // An overlay outranks the phase: a popup at position 5 during a flight is named popup-5, not
  // board-flight.
  if (state.overlay == Overlay::kPopup) return "popup-" + std::to_string(state.popupPosition);
  if (state.overlay == Overlay::kConfirm) return "confirm";
  switch (state.phase) {
    case BoardPhase::kReady: return "board-ready";
    case BoardPhase::kInflating: return "board-inflating";
    case BoardPhase::kFlight: return "board-flight";
    case BoardPhase::kPopped: return "board-popped";
  }
  return "board-ready";
}

}  // namespace zephyrin
