// Clicks that do not reach the game: refused by the system, or never answered by the game. A game
// that answers late, or a board shot at without a change, must keep auto-play running.
#include <gtest/gtest.h>

#include "app/reaction_watch.h"
#include "tests/app/controller_rig.h"

namespace zephyrin::testing {
namespace {

const ScreenSignature kButtonScreen = Screen({3});
const ScreenSignature kNextScreen = Screen({7});

void StartAutoPlay(ControllerRig& rig) {
  if (rig.Now() < 500) rig.Run(500 - rig.Now());
  rig.Press(kAutoPlayButtonId);
  ASSERT_TRUE(rig.state.AutoPlayOn);
}

// Every screen shows one button, and the player clicks it.
void ClickTheButtonOfEveryScreen(ControllerRig& rig) {
  rig.planner.plan = [](const ScreenSignature& s) { return IsSeen(s, 3) ? TargetList{3} : TargetList{7}; };
  rig.player.report = {.buttonPresses = 1};
}

TEST(LostClicks, AGameThatNeverAnswersStopsAutoPlayWithinBoundsAndSaysWhy) {
  for (const int32_t speed : {1, 2, 10}) {
    SCOPED_TRACE(speed);
    ControllerRig rig;
    rig.settings.PlaySpeed = speed;
    rig.game.screen = kButtonScreen;
    ClickTheButtonOfEveryScreen(rig);
    StartAutoPlay(rig);
    ASSERT_TRUE(rig.sim.RunUntil([&] { return !rig.state.AutoPlayOn; }, 120'000));
    const std::vector<FakePlayer::Play>& plays = rig.player.plays;
    ASSERT_FALSE(plays.empty());
    const SimTime clicking = rig.Now() - plays.front().time;
    EXPECT_GE(static_cast<int32_t>(plays.size()), ReactionWatch::kUnansweredClicks);
    EXPECT_GE(clicking, ReactionWatch::kUnansweredSpan);
    // Stopped at the first step that was due once both bounds were met.
    const SimTime interval = static_cast<SimTime>(speed) * 301;
    EXPECT_LT(clicking, std::max<SimTime>(ReactionWatch::kUnansweredSpan, ReactionWatch::kUnansweredClicks * interval) +
                            interval + 1);
    EXPECT_EQ(rig.Message(), "Clicks not arriving");
    EXPECT_EQ(rig.view.buttons.back(), false);

    // The message stays through the monitoring ticks; nothing more is clicked.
    const size_t played = plays.size();
    rig.Run(5000);
    EXPECT_EQ(rig.Message(), "Clicks not arriving");
    EXPECT_EQ(plays.size(), played);

    // Switched on again, auto-play starts afresh: "Playing..." and a full allowance of clicks.
    rig.Press(kAutoPlayButtonId);
    rig.Run(1000);
    EXPECT_EQ(rig.Message(), "Playing...");
    rig.Run(ReactionWatch::kUnansweredSpan - 2000);
    EXPECT_TRUE(rig.state.AutoPlayOn);
  }
}

// The screen the player clicks on changes only after a while: the answer comes late but comes.
TEST(LostClicks, ASlowGameThatAnswersLateKeepsPlaying) {
  struct Case {
    const char* name;
    int32_t speed;
    int32_t clicksPerAnswer;  // the screen changes after this many clicks on it
    int32_t clicksOfTheStep;
  };
  for (const Case& c : {
           // At the fastest speed, 20 clicks come in about 7 s: many clicks, not long enough.
           Case{"many quick clicks", 1, 20, 1},
           // At the slowest, 8 clicks take 24 s: long, but not enough clicks.
           Case{"few slow clicks", 10, 8, 1},
           Case{"shots on a board that stays as it was", 1, 1000, 0},
       }) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    rig.settings.PlaySpeed = c.speed;
    rig.game.screen = kButtonScreen;
    ClickTheButtonOfEveryScreen(rig);
    rig.player.report = {.buttonPresses = c.clicksOfTheStep};
    int32_t clicksOnThisScreen = 0;
    rig.player.during = [&](const TargetList&) {
      if (++clicksOnThisScreen < c.clicksPerAnswer) return;
      clicksOnThisScreen = 0;
      rig.game.screen = rig.game.screen == kButtonScreen ? kNextScreen : kButtonScreen;
    };
    StartAutoPlay(rig);
    rig.Run(10 * 60'000);
    EXPECT_TRUE(rig.state.AutoPlayOn);
    EXPECT_EQ(rig.Message(), "Playing...");
  }
}

TEST(LostClicks, RefusedInputStopsAutoPlayAtOnce) {
  for (const bool oneMove : {false, true}) {
    SCOPED_TRACE(oneMove);
    ControllerRig rig;
    rig.game.screen = kButtonScreen;
    ClickTheButtonOfEveryScreen(rig);
    rig.player.report = {.buttonPresses = 0, .inputRefused = true};
    rig.Run(500);
    rig.Press(oneMove ? kPlayHintButtonId : kAutoPlayButtonId);
    ASSERT_TRUE(rig.state.AutoPlayOn);
    rig.Run(3000);
    EXPECT_FALSE(rig.state.AutoPlayOn);
    EXPECT_FALSE(rig.state.PlayOneMove);
    EXPECT_TRUE(rig.state.ReadyForStep);
    EXPECT_EQ(rig.player.plays.size(), 1u);
    EXPECT_EQ(rig.Message(), "Clicks not arriving");
  }
}

}  // namespace
}  // namespace zephyrin::testing
