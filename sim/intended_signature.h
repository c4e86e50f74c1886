#pragma once
// What the game means to show: the signature its picture reads as, and a name for the view.
#include <string>

#include "sim/game_state.h"

namespace zephyrin {

// 25 characters: 'X' at each position whose element is drawn with its known picture (or, for
// 11, where the "Play Again" search finds a button in the anchor button's look, which includes
// the start button itself), '.' elsewhere; 23 and 24 are always '.'.
std::string IntendedSignature(const GameState& state);

// "start", "intro", "board-ready", "board-inflating", "board-flight", "board-popped",
// "popup-N", "confirm", "roundend", "gameover", "gameover-displaced".
std::string ViewName(const GameState& state);

// Whether the round's indicators (16, 20, 22) and the corner buttons show.
bool ShowsRoundIndicators(const GameState& state);
bool ShowsCornerButtons(const GameState& state);

}  // namespace zephyrin
