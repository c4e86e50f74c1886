#pragma once
// The running figures of the games seen: games played, the best single result and the tokens won,
// counted from the end screens, each end screen once however often it is read.
#include <cstdint>
#include <string>

#include "app/game_reader.h"
#include "chrome/main_window_view.h"
#include "chrome/status_fields.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The game-over screen shows "Play Again" (a screen that also shows the round-end button is a
// game-over screen). The search for a displaced "Play Again" button also
// finds the start button, which is drawn the same way, so a screen that shows the start button is
// the start screen, not the end of a game.
inline bool IsGameOverScreen(const ScreenSignature& signature) {
  return IsSeen(signature, position::kPlayAgain) && !IsSeen(signature, position::kStartButton);
}

struct Statistics {
  int32_t GamesPlayed = 0;
  int32_t BestScore = 0;
  int32_t TokensTotal = 0;
  // The next game-over (round-end) screen will be counted.
  bool GameOverArmed = true;
  bool RoundEndArmed = true;
};

// The status line's text of a statistics field (games, best or tokens): "Games: 3", "Best: 2336",
// "Tokens: 11942". Start-up writes each with 0.
std::string StatisticsText(StatusField field, int32_t value);

// Counts the end screen the signature shows (see IsGameOverScreen), if it is armed, and writes the changed figures into
// the status line. An unreadable (negative) number counts as 0. Both screens are armed again by a
// signature showing neither while the game is in front. A game-over screen counts as a game only
// when the primary marker was not found in the left third of the game window.
void UpdateStatistics(Statistics& statistics, const ScreenSignature& signature, GameReader& game,
                      MainWindowView& status);

}  // namespace zephyrin
