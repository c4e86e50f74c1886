// GameScreen: one fresh look at the game, as a screen signature.
#include <memory>

#include "recognition/aim.h"
#include "recognition/game_screen.h"

namespace zephyrin {

ScreenSignature GameScreen::BuildSignature() {
  if (!LocateGameArea()) return BlankSignature();
  // While the user holds the button the previous answers stand; nothing is probed or aimed.
  if (mouse_.IsPrimaryButtonDown()) return currentSignature_;
  RunProbes(currentSignature_);
  learning_.LearnFromLook(currentSignature_, gameWindow_, anchor_);
  if (learning_.LearningBoard()) {
    // No picture of the empty board fits yet: nothing on the board is known to be sky.
    aim_.ForgetCandidate();
    aimPoint_ = kNoAimPoint;
  } else {
    aimPoint_ = ComputeAim(aim_, capture_, gameWindow_, anchor_, currentSignature_, platform_.clock.TickCount());
  }
  TakeRegionSnapshots(currentSignature_);
  return currentSignature_;
}

GameLook GameScreen::TakeLook() {
  GameLook look;
  look.signature = BuildSignature();
  look.anchor = anchor_;
  look.layout = layout_;
  look.aim = {aimPoint_, aim_.aimHoldTime};
  look.aimBoardPoint = aim_.aimBoardPoint;
  look.pictures = regionSnapshots_;
  return look;
}

void GameScreen::TakeRegionSnapshots(const ScreenSignature& signature) {
  for (size_t position = 0; position < regionSnapshots_.size(); ++position) {
    if (!IsSeen(signature, position) || regionSnapshots_[position]) continue;
    regionSnapshots_[position] =
        std::make_shared<const Bitmap>(capture_.CaptureRect(gameWindow_, layout_.regions[position]));
  }
}

}  // namespace zephyrin
