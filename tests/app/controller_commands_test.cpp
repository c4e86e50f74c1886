// Show Hint, Play Hint and switching auto-play on and off.
#include <gtest/gtest.h>

#include "tests/app/controller_rig.h"

namespace zephyrin::testing {
namespace {

// The press comes at 100 ms, so the first step is due at 600 ms whatever the speed, and only the
// later gaps follow PlaySpeed, at 301 ms a unit: with speed 2 the plays fall at 600, 1202 and 1804
// ms. The nudge of 25 pixels takes the cursor from y 350 to 325, above the button's top edge at
// 336.
TEST(AutoPlayCommand, SwitchingOnNudgesTheCursorAndStepsFirstAfter500msThenAtThePlaySpeed) {
  for (const int32_t speed : {1, 2, 10}) {
    SCOPED_TRACE(speed);
    ControllerRig rig;
    rig.settings.PlaySpeed = speed;
    rig.sim.input.SetCursorPos({1660, 350});
    rig.Run(100);
    // The search timer has not ticked yet at 100 ms, so the switch has to locate the game by
    // itself.
    rig.Press(kAutoPlayButtonId);
    EXPECT_TRUE(rig.state.AutoPlayOn);
    EXPECT_EQ(rig.sim.input.CursorPos(), (Point{1660, 325}));
    EXPECT_EQ(rig.state.SavedCursorPos, (Point{1660, 325}));
    EXPECT_EQ(rig.view.buttons, std::vector<bool>{true});
    for (const uint32_t id : {timer_id::kAutoPlay, timer_id::kClock, timer_id::kForeground}) {
      EXPECT_TRUE(rig.TimerRuns(id)) << id;
    }
    EXPECT_FALSE(rig.TimerRuns(timer_id::kPlayTime)) << "PlayTime 6 sets no limit";

    rig.Run(499);
    EXPECT_TRUE(rig.player.plays.empty());
    rig.Run(1);
    ASSERT_EQ(rig.player.plays.size(), 1u);
    EXPECT_EQ(rig.player.plays[0].time, 600u);
    const SimTime interval = static_cast<SimTime>(speed) * 301;
    rig.Run(2 * interval);
    ASSERT_EQ(rig.player.plays.size(), 3u);
    EXPECT_EQ(rig.player.plays[1].time, 600 + interval);
    EXPECT_EQ(rig.player.plays[2].time, 600 + 2 * interval);

    rig.Press(kAutoPlayButtonId);
    EXPECT_FALSE(rig.state.AutoPlayOn);
    EXPECT_EQ(rig.view.buttons, (std::vector<bool>{true, false}));
    for (const uint32_t id : {timer_id::kAutoPlay, timer_id::kPlayTime, timer_id::kClock, timer_id::kForeground}) {
      EXPECT_FALSE(rig.TimerRuns(id)) << id;
    }
    EXPECT_EQ(rig.sim.input.CursorPos(), (Point{1660, 325})) << "no nudge when switching off";
    // Ten seconds outlast three steps even at speed 10 (3010 ms each), so a timer left running
    // would add to the three plays.
    rig.Run(10000);
    EXPECT_EQ(rig.player.plays.size(), 3u);
  }
}

TEST(AutoPlayCommand, WithoutALocatedGameNothingStarts) {
  ControllerRig rig;
  rig.game.markerVisible = false;
  const Point cursor = rig.sim.input.CursorPos();
  rig.Press(kAutoPlayButtonId);
  rig.Press(kPlayHintButtonId);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_FALSE(rig.state.PlayOneMove);
  EXPECT_TRUE(rig.view.buttons.empty());
  EXPECT_EQ(rig.sim.input.CursorPos(), cursor);
  for (const uint32_t id : {timer_id::kAutoPlay, timer_id::kClock, timer_id::kForeground}) {
    EXPECT_FALSE(rig.TimerRuns(id)) << id;
  }
}

TEST(AutoPlayCommand, SwitchingOnBringsTheGameToTheFront) {
  ControllerRig rig;
  // The assistant's window goes in front first, so the game can end up in the foreground only if
  // the switch put it there.
  rig.sim.windows.SetForegroundWindow(rig.mainWindow);
  rig.Press(kAutoPlayButtonId);
  EXPECT_EQ(rig.sim.windows.ForegroundWindow(), rig.game.window);
}

TEST(PlayHintCommand, PlaysUntilTheFirstNonEmptyPlanWithoutMovingTheCursor) {
  ControllerRig rig;
  rig.Run(500);  // located
  int step = 0;
  // The first two plans are empty and the third is {3, 7}. An empty plan still reaches the player
  // and is recorded, hence the three plays expected below, but it does not count as the one move.
  rig.planner.plan = [&](const ScreenSignature&) { return ++step < 3 ? TargetList{} : TargetList{3, 7}; };
  const Point cursor = rig.sim.input.CursorPos();
  rig.Press(kPlayHintButtonId);
  EXPECT_TRUE(rig.state.AutoPlayOn);
  EXPECT_TRUE(rig.state.PlayOneMove);
  EXPECT_EQ(rig.sim.input.CursorPos(), cursor);
  EXPECT_EQ(rig.state.SavedCursorPos, cursor);

  rig.Run(10000);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_FALSE(rig.state.PlayOneMove);
  ASSERT_EQ(rig.player.plays.size(), 3u);
  EXPECT_EQ(rig.player.plays[2].targets, (TargetList{3, 7}));
  EXPECT_EQ(rig.view.buttons, (std::vector<bool>{true, false}));
}

TEST(PlayHintCommand, AGameLostBeforeTheSwitchLeavesNoOneMoveRunBehind) {
  ControllerRig rig;
  rig.Run(500);
  ASSERT_TRUE(rig.game.IsGameAreaLocated());
  rig.game.markerVisible = false;  // the switch's own location attempt fails
  // FakeGame still answers "located" here, since its answers date from the attempt at 500 ms. The
  // loss shows only when the switch locates again, and PlayOneMove must not stay set after that
  // failure.
  rig.Press(kPlayHintButtonId);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_FALSE(rig.state.PlayOneMove);

  // AutoPlay later is a full auto-play, with its nudge, not one move.
  rig.game.markerVisible = true;
  // No plan is empty now, so a leftover one-move run would stop after its first play and clear
  // AutoPlayOn.
  rig.planner.plan = [](const ScreenSignature&) { return TargetList{3}; };
  const Point cursor = rig.sim.input.CursorPos();
  rig.Press(kAutoPlayButtonId);
  EXPECT_EQ(rig.sim.input.CursorPos(), (Point{cursor.x, cursor.y - 25}));
  rig.Run(5000);
  EXPECT_TRUE(rig.state.AutoPlayOn);
  EXPECT_GT(rig.player.NonEmptyPlays(), 1);
}

TEST(ShowHintCommand, ShowsThePlanOnThePreviewWhateverAlwaysHintSays) {
  for (const bool alwaysHint : {false, true}) {
    SCOPED_TRACE(alwaysHint);
    ControllerRig rig;
    rig.settings.AlwaysHint = alwaysHint;
    rig.Run(500);
    // Drops what the monitoring look at 500 ms sent to the view, so that the exact list below
    // holds only the hint's own calls.
    rig.view.calls.clear();
    rig.game.screen = kRoundEnd;
    rig.game.roundScore = 40;
    rig.planner.plan = [](const ScreenSignature&) { return TargetList{4}; };
    rig.Press(kShowHintButtonId);
    // The look is counted, then shown, as every look the controller acts on.
    EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"status 4 Tokens: 40", "status 3 Best: 40", "signature",
                                                        "targets 4"}));
    EXPECT_TRUE(rig.player.plays.empty());
    EXPECT_FALSE(rig.state.AutoPlayOn);
  }
}

// The clock stays at 0 throughout, so no timer can add a look, and switching auto-play on locates
// the game without calling TakeLook. The count of looks therefore stays 0 unless a hint command
// gets through.
TEST(ShowHintCommand, IsIgnoredWhileNotLocatedOrWhileAutoPlayRuns) {
  ControllerRig rig;
  rig.Press(kShowHintButtonId);  // nothing located yet
  EXPECT_EQ(rig.game.looks, 0);
  rig.Press(kAutoPlayButtonId);
  rig.Press(kShowHintButtonId);
  rig.Press(kPlayHintButtonId);
  EXPECT_EQ(rig.game.looks, 0);
  EXPECT_FALSE(rig.state.PlayOneMove);
  EXPECT_TRUE(rig.view.targets.empty());
}

TEST(ShowHintCommand, ALateResultReachesThePreviewOnlyWhenTheSearchEndsWithAValidPair) {
  struct Case {
    SearchPair result;
    bool shown;
  };
  for (const Case& c : {Case{{5, 24}, true}, Case{{-1, 24}, false}, Case{{5, -1}, false}}) {
    SCOPED_TRACE(c.result.first * 100 + c.result.second);
    ControllerRig rig;
    rig.settings.AlwaysHint = false;
    rig.Run(500);
    rig.planner.thinkOnInterpret = true;
    rig.planner.plan = [](const ScreenSignature&) { return TargetList{9}; };
    rig.Press(kShowHintButtonId);
    EXPECT_TRUE(rig.TimerRuns(timer_id::kHintWait));
    rig.Run(1000);
    EXPECT_TRUE(rig.view.targets.empty()) << "nothing while the search runs";
    EXPECT_EQ(rig.Message(), "Thinking...");
    // The clock stands at 1500 ms and the next search tick is due at 2000, so the one extra look
    // within the following 20 ms can come only from the hint's own wait timer.
    const int looks = rig.game.looks;

    rig.planner.result = c.result;
    rig.planner.thinking = false;
    rig.Run(20);
    EXPECT_FALSE(rig.TimerRuns(timer_id::kHintWait));
    EXPECT_EQ(rig.game.looks, looks + 1) << "a fresh look for the late result";
    if (c.shown) {
      ASSERT_EQ(rig.view.targets.size(), 1u);
      // The targets are the search's pair; the 9 planned when the search began is not shown.
      EXPECT_EQ(rig.view.targets[0], (TargetList{5, 24}));
    } else {
      EXPECT_TRUE(rig.view.targets.empty());
    }
    EXPECT_EQ(rig.statistics.GamesPlayed, 0);
  }
}

}  // namespace
}  // namespace zephyrin::testing
