// GameScreen: one fresh look at the game, as a screen signature.
#include "recognition/game_screen.h"

namespace zephyrin {

ScreenSignature GameScreen::BuildSignature() {
  if (!LocateGameArea()) return BlankSignature();
  // While the user holds the button the previous answers stand; nothing is probed or aimed.
  if (mouse_.IsPrimaryButtonDown()) return currentSignature_;
  RunProbes(currentSignature_);
  aimPoint_ = aim_ ? aim_(currentSignature_) : kNoAimPoint;
  TakeRegionSnapshots(currentSignature_);
  return currentSignature_;
}

void GameScreen::TakeRegionSnapshots(const ScreenSignature& signature) {
  for (size_t position = 0; position < regionSnapshots_.size(); ++position) {
    if (!IsSeen(signature, position) || regionSnapshots_[position]) continue;
    regionSnapshots_[position] = capture_.CaptureRect(gameWindow_, layout_.regions[position]);
  }
}

}  // namespace zephyrin
