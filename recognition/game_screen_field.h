#pragma once
// The game reader as the target player sees it: a live view of where the game is.
#include "recognition/game_screen.h"
#include "recognition/target_player.h"

namespace zephyrin {

class GameScreenField final : public PlayingField {
 public:
  explicit GameScreenField(const GameScreen& screen) : screen_(screen) {}

  bool IsGameAreaLocated() const override { return screen_.IsGameAreaLocated(); }
  bool IsGameForeground() const override { return screen_.IsGameForeground(); }
  WindowHandle GameWindow() const override { return screen_.GameWindow(); }

 private:
  const GameScreen& screen_;
};

}  // namespace zephyrin
