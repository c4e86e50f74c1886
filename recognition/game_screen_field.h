#pragma once
// The game reader as the target player sees it: a live view, read target by target.
#include "recognition/game_screen.h"
#include "recognition/target_player.h"

namespace zephyrin {

class GameScreenField final : public PlayingField {
 public:
  explicit GameScreenField(const GameScreen& screen) : screen_(screen) {}

  bool IsGameAreaLocated() const override { return screen_.IsGameAreaLocated(); }
  bool IsGameForeground() const override { return screen_.IsGameForeground(); }
  WindowHandle GameWindow() const override { return screen_.GameWindow(); }
  Rect Region(int32_t position) const override {
    return position >= 0 && static_cast<size_t>(position) < kSignatureLength
               ? screen_.RegionTable()[static_cast<size_t>(position)]
               : Rect{};
  }
  Rect ParkRect() const override { return screen_.ParkRect(); }
  Rect ConfirmRect() const override { return screen_.ConfirmRect(); }
  Point AimPoint() const override { return screen_.AimPoint(); }

 private:
  const GameScreen& screen_;
};

}  // namespace zephyrin
