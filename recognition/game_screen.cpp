/*
 * Joins the finder, the capture, the digit reader and the probes around one shared pair,
 * gameWindow_ and anchor_, which the reads use as it stands, so a location attempt has to succeed
 * first.
 */
#include "recognition/game_screen.h"

#include "recognition/marker_search.h"
#include "recognition/screen_probes.h"

namespace zephyrin {

// learning_ and digits_ are handed capture_, so the class must keep declaring it ahead of them:
// members are built in declaration order, whatever the order here.
GameScreen::GameScreen(const Platform& platform, MouseDriver& mouse, AimState& aim, const LearningOptions& learning)
    : platform_(platform),
      mouse_(mouse),
      finder_(platform.desktop, mouse),
      capture_(platform.desktop, platform.resources),
      learning_(capture_, learning),
      digits_(capture_),
      aim_(aim) {
  location_.newWindowTime = platform_.clock.TickCount();
}

bool GameScreen::FindGameWindow() {
  gameWindow_ = finder_.FindGameWindow(anchor_);
  return gameWindow_ != kNoWindow;
}

bool GameScreen::IsGameForeground() const {
  return IsGameAreaLocated() && platform_.desktop.ForegroundWindow() == gameWindow_;
}

void GameScreen::BringGameToFront() { platform_.desktop.SetForegroundWindow(gameWindow_); }

int32_t GameScreen::ReadFinalScore() {
  digits_.Attach(gameWindow_, anchor_.x, anchor_.y);
  return digits_.ReadNumber(kGameOverLayout);
}

int32_t GameScreen::ReadRoundScore() {
  digits_.Attach(gameWindow_, anchor_.x, anchor_.y);
  return digits_.ReadNumber(kRoundEndLayout);
}

// The qualifier is needed because the member hides the free function of the same name.
void GameScreen::ComputeRegions(Point anchor) { layout_ = zephyrin::ComputeRegions(anchor); }

void GameScreen::RunProbes(ScreenSignature& signature) {
  zephyrin::RunProbes(capture_, gameWindow_, anchor_, layout_.regions, signature);
}

bool GameScreen::FindPrimaryMarker(const Rect& area, Point& found) {
  return zephyrin::FindPrimaryMarker(capture_, gameWindow_, area, found);
}

}  // namespace zephyrin
