// Auto-play over time: the game-over rule and the play-time limit, the elapsed-time field, the
// user's hold, the foreground watchdog, a lost game window, nested handling during long steps and
// the waits for a late plan.
#include <gtest/gtest.h>

#include "app/elapsed_time.h"
#include "tests/app/controller_rig.h"

namespace zephyrin::testing {
namespace {

constexpr SimTime kHour = kSimHour;

// Auto-play switched on once the game has been located (at time 500 at the earliest).
void StartAutoPlay(ControllerRig& rig) {
  // Waits only for the time still missing, so a rig that has already run past 500 is not moved on.
  if (rig.Now() < 500) rig.Run(500 - rig.Now());
  rig.Press(kAutoPlayButtonId);
  // A failing ASSERT_TRUE leaves this helper only; the calling test goes on.
  ASSERT_TRUE(rig.state.AutoPlayOn);
}

// Both rounds differ in AlwaysPlayAgain alone. The planner offers target 11 only when IsSeen finds
// it on the screen, so the play expected with playing again must come from the game-over screen,
// and the round without it must end with no play at all.
TEST(GameOverRule, StopsAtTheGameOverScreenUnlessPlayingAgain) {
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again);
    ControllerRig rig;
    rig.settings.AlwaysPlayAgain = again;
    rig.planner.plan = [](const ScreenSignature& s) { return IsSeen(s, 11) ? TargetList{11} : TargetList{}; };
    StartAutoPlay(rig);
    rig.game.screen = kGameOver;
    rig.game.finalScore = 90;
    rig.Run(500);
    EXPECT_EQ(rig.state.AutoPlayOn, again);
    EXPECT_TRUE(rig.state.ReadyForStep);
    EXPECT_EQ(rig.statistics.GamesPlayed, 1) << "the step counts the screen before stopping";
    if (again) {
      ASSERT_EQ(rig.player.plays.size(), 1u);
      EXPECT_EQ(rig.player.plays[0].targets, TargetList{11});
    } else {
      EXPECT_TRUE(rig.player.plays.empty());
      EXPECT_EQ(rig.planner.interprets, 1) << "only the monitoring tick before the switch planned";
    }
  }
}

// With AlwaysPlayAgain off, a stop here would mean that the rule takes the start screen for the
// end of a game. Instead target 0 is played, auto-play stays on and no game is counted.
TEST(GameOverRule, TheStartScreenIsNoGameOver) {
  ControllerRig rig;
  rig.settings.AlwaysPlayAgain = false;
  rig.game.screen = kStart;
  rig.planner.plan = [](const ScreenSignature&) { return TargetList{0}; };
  StartAutoPlay(rig);
  rig.Run(500);
  EXPECT_TRUE(rig.state.AutoPlayOn);
  ASSERT_EQ(rig.player.plays.size(), 1u);
  EXPECT_EQ(rig.player.plays[0].targets, TargetList{0});
  EXPECT_EQ(rig.statistics.GamesPlayed, 0);
}

TEST(PlayTimeLimit, ForcesPlayingAgainUntilItExpiresThenStopsAtTheNextGameOver) {
  ControllerRig rig;
  rig.settings.PlayTime = 0;  // one hour
  rig.settings.AlwaysPlayAgain = false;
  StartAutoPlay(rig);
  EXPECT_TRUE(rig.settings.AlwaysPlayAgain);
  // The limit is a timer on the main window, and index 0 gives it 3600000 ms. While it runs, the
  // user's false for AlwaysPlayAgain is overridden.
  EXPECT_EQ(rig.sim.messages.TimerPeriod(rig.mainWindow, timer_id::kPlayTime), 3600000u);

  // Stops one millisecond before the hour, so the next Run(1) shows that the limit ends exactly on
  // time.
  rig.Run(kHour - 1);
  EXPECT_TRUE(rig.settings.AlwaysPlayAgain);
  rig.Run(1);
  EXPECT_FALSE(rig.settings.AlwaysPlayAgain);
  EXPECT_FALSE(rig.TimerRuns(timer_id::kPlayTime));
  // The game in progress goes on.
  rig.Run(10 * kSimMinute);
  EXPECT_TRUE(rig.state.AutoPlayOn);

  rig.game.screen = kGameOver;
  const size_t plays = rig.player.plays.size();
  // One step interval is 602 ms, so this is long enough for a step to meet the game-over screen.
  rig.Run(602);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_EQ(rig.player.plays.size(), plays) << "\"Play Again\" is not pressed";
  EXPECT_TRUE(rig.settings.AlwaysPlayAgain) << "switching off applies the limit's rule again";

  // Cleared by hand, so that the true expected below can only come from the new press and not from
  // the value left by switching off.
  rig.settings.AlwaysPlayAgain = false;
  rig.Press(kAutoPlayButtonId);
  EXPECT_TRUE(rig.settings.AlwaysPlayAgain) << "and so does switching on";
}

TEST(PlayTimeLimit, EachIndexSetsItsLengthAndNeverStopLeavesTheUsersChoice) {
  // The indexes 0 to 5 mean 1, 2, 4, 8, 16 and 24 hours, in milliseconds.
  const uint32_t lengths[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};
  // Beside the six lengths this tries 6, the choice without a limit, and 7 and -1, which lie
  // outside the list on either side.
  for (const int32_t playTime : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
    SCOPED_TRACE(playTime);
    ControllerRig rig;
    rig.settings.PlayTime = playTime;
    rig.settings.AlwaysPlayAgain = false;
    StartAutoPlay(rig);
    const auto period = rig.sim.messages.TimerPeriod(rig.mainWindow, timer_id::kPlayTime);
    if (playTime >= 0 && playTime <= 5) {
      EXPECT_EQ(period, lengths[playTime]);
    } else {
      // TimerPeriod gives an empty result when no such timer runs.
      EXPECT_FALSE(period);
    }
    // The comparison has no lower bound: 6 and 7 keep the user's false, while -1 counts as below 6
    // and turns playing again on, although no timer runs for it.
    EXPECT_EQ(rig.settings.AlwaysPlayAgain, playTime < 6);
  }
}

TEST(ElapsedTimeField, IsNotWrittenInTheFirstMinuteAndWrapsAfterADay) {
  ControllerRig rig;
  StartAutoPlay(rig);
  // StartAutoPlay has used the first 500, so this ends at 59999, one millisecond short of the
  // first minute.
  rig.Run(60000 - 500 - 1);
  EXPECT_EQ(rig.view.Count(StatusTime), 0u);
  rig.Run(1000);
  EXPECT_EQ(rig.view.Last(StatusTime), "00:01:00");

  // Ends at 25 hours and 10.5 seconds. The hours start again after 24, so 25:00:10 reads 01:00:10;
  // the extra 500 keeps the check between two seconds.
  rig.Run(25 * kHour + 10000 - rig.Now() + 500);
  EXPECT_EQ(rig.view.Last(StatusTime), "01:00:10");
  rig.Press(kAutoPlayButtonId);
  // The count, and not just the last text, is compared, because writing the same text again would
  // otherwise go unnoticed.
  const size_t written = rig.view.Count(StatusTime);
  rig.Run(5000);
  EXPECT_EQ(rig.view.Count(StatusTime), written);
  EXPECT_EQ(rig.view.Last(StatusTime), "01:00:10") << "the last value stays";
}

TEST(ElapsedTimeField, CountsTicksAcrossTheirWrap) {
  struct Case {
    uint32_t start;
    uint32_t now;
    const char* text;
  };
  // The first case is 59.999 seconds and shows 59, so parts of a second are dropped and not
  // rounded. In the third, 90062 seconds are 25:01:02, shown as 01:01:02. In the last, the start
  // is 4096 below the 32-bit limit, so `now` wraps to 3718904; unsigned subtraction still gives
  // 3723000 ms, which is 1 hour, 2 minutes and 3 seconds.
  for (const Case& c : {
           Case{1000, 1000 + 59999, "00:00:59"},
           Case{5, 5 + 3 * 3600000, "03:00:00"},
           Case{7, 7 + (25 * 3600 + 62) * 1000, "01:01:02"},  // hours wrap after a day
           Case{0xFFFFF000u, 0xFFFFF000u + 3723000, "01:02:03"},     // the tick wraps meanwhile
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatElapsed(c.start, c.now), c.text);
  }
}

// Daylight saving time ends and begins, the user sets the clock: the time played is what it is.
TEST(ElapsedTimeField, RunsOnWhenTheWallClockIsSetBackOrForward) {
  constexpr int64_t kHourMs = 3600000;
  ControllerRig rig;
  StartAutoPlay(rig);
  rig.Run(90000);
  ASSERT_EQ(rig.view.Last(StatusTime), "00:01:30");
  // Only the wall clock moves; the simulated time runs on. A field computed from the wall clock
  // would be an hour off at the next check, where 90 and 10 seconds have to make 00:01:40.
  rig.sim.clock.ShiftWallClock(-kHourMs);
  rig.Run(10000);
  EXPECT_EQ(rig.view.Last(StatusTime), "00:01:40");
  // Two hours forward after one back leave the wall clock an hour ahead, so this tests a real
  // shift forward and not just the return to the old time.
  rig.sim.clock.ShiftWallClock(2 * kHourMs);
  rig.Run(10000);
  EXPECT_EQ(rig.view.Last(StatusTime), "00:01:50");
}

TEST(HoldTest, ThreeSecondsHeldStillStopsAutoPlayButNotOnTheAutoPlayButton) {
  const Point onGame{600, 500};
  const Point onButton{1660, 350};
  struct Case {
    const char* name;
    Point press;
    std::vector<std::pair<SimTime, Point>> moves;  // after the press
    SimTime stopsAfter;                            // 0: never
  };
  // The moves lie on either side of the tolerance. From (600, 500) to (609, 512) is 9 across and
  // 12 down, a distance of 15, and the hold goes on from the press. To (616, 500) is 16, which
  // starts the hold again at 2000, so the stop is due at 2000 + 3000 = 5000.
  for (const Case& c : {
           Case{"still on the game", onGame, {}, 3000},
           Case{"15 pixels away at 2 s", onGame, {{2000, {609, 512}}}, 3000},
           Case{"16 pixels away at 2 s", onGame, {{2000, {616, 500}}}, 5000},
           Case{"on the AutoPlay button", onButton, {}, 0},
       }) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    StartAutoPlay(rig);
    rig.Run(10000);
    const SimTime pressed = rig.Now();
    rig.sim.hand.Move(c.press);
    rig.sim.hand.Press();
    for (const auto& [after, point] : c.moves) rig.sim.hand.MoveAt(pressed + after, point);
    // RunUntil gives false when the 10000 pass without a stop; for the button, "never" therefore
    // means not within ten seconds, more than three times the hold.
    const bool stopped = rig.sim.RunUntil([&] { return !rig.state.AutoPlayOn; }, 10000);
    EXPECT_EQ(stopped, c.stopsAfter != 0);
    if (stopped) {
      // Tested once a step, every 602 ms: the clock restarts at the first test that sees the press
      // (or the move), and the stop comes at the first test the hold time after that.
      EXPECT_GE(rig.Now() - pressed, c.stopsAfter);
      // For a hold of 3000 the stop has to come before 4204.
      EXPECT_LT(rig.Now() - pressed, c.stopsAfter + 2 * 602);
    }
  }
}

TEST(ForegroundWatchdog, BringsTheGameForwardAfterAGracePeriodButNotWhileTheButtonIsHeld) {
  ControllerRig rig;
  StartAutoPlay(rig);
  rig.Run(10);
  const WindowHandle other =
      rig.sim.windows.Create({.className = "Notepad", .title = "notes", .rect = {200, 200, 900, 700}});
  // The new window takes the foreground by being created; the times measured below would mean
  // nothing if it did not.
  ASSERT_EQ(rig.sim.windows.ForegroundWindow(), other);
  const SimTime covered = rig.Now();
  ASSERT_TRUE(rig.sim.RunUntil([&] { return rig.sim.windows.ForegroundWindow() == rig.game.window; }, 10000));
  EXPECT_GE(rig.Now() - covered, 3000u);
  // The grace period is 3000, and up to 500 more may pass until a check of the watchdog notices.
  EXPECT_LE(rig.Now() - covered, 3500u);
  EXPECT_FALSE(rig.state.ForegroundPending);

  // Held: never taken forward, however long.
  rig.sim.windows.SetForegroundWindow(other);
  rig.sim.hand.Move({500, 400});
  rig.sim.hand.Press();  // on the other window, shorter than a hold that stops auto-play
  rig.Run(2000);
  EXPECT_EQ(rig.sim.windows.ForegroundWindow(), other);
  // After only 2000 the foreground would be unchanged even if the grace period were running. The
  // flag shows the stronger fact that it has not begun while the button is down.
  EXPECT_FALSE(rig.state.ForegroundPending);
  rig.sim.hand.Release();

  // Covered again later: the grace period comes first again.
  rig.sim.windows.SetForegroundWindow(rig.game.window);
  // Gives the watchdog time to see the game in front before it is covered again.
  rig.Run(500);
  rig.sim.windows.SetForegroundWindow(other);
  const SimTime again = rig.Now();
  ASSERT_TRUE(rig.sim.RunUntil([&] { return rig.sim.windows.ForegroundWindow() == rig.game.window; }, 10000));
  EXPECT_GE(rig.Now() - again, 3000u);
}

TEST(ForegroundWatchdog, AUsedGracePeriodIsNotRenewedBySwitching) {
  ControllerRig rig;
  StartAutoPlay(rig);
  const WindowHandle other =
      rig.sim.windows.Create({.className = "Notepad", .title = "notes", .rect = {200, 200, 900, 700}});
  rig.Run(600);  // the watchdog starts its grace period
  ASSERT_TRUE(rig.state.ForegroundPending);
  // Switching off and on leaves ForegroundPending set, and the limit of 500 below depends on that:
  // a new grace period would take at least 3000.
  rig.Press(kAutoPlayButtonId);
  rig.Press(kAutoPlayButtonId);  // switching on brings the game forward itself
  EXPECT_EQ(rig.sim.windows.ForegroundWindow(), rig.game.window);
  rig.sim.windows.SetForegroundWindow(other);
  const SimTime covered = rig.Now();
  ASSERT_TRUE(rig.sim.RunUntil([&] { return rig.sim.windows.ForegroundWindow() == rig.game.window; }, 10000));
  EXPECT_LE(rig.Now() - covered, 500u) << "the pending grace period is spent at once";
}

// Minimising the game window has to end auto-play just as destroying it does, so both go through
// the same checks.
TEST(LostGameWindow, EndsAutoPlayAtTheNextStep) {
  for (const bool minimise : {false, true}) {
    SCOPED_TRACE(minimise);
    ControllerRig rig;
    StartAutoPlay(rig);
    rig.Run(3000);
    if (minimise) {
      rig.sim.windows.SetMinimized(rig.game.window, true);
    } else {
      rig.sim.windows.Destroy(rig.game.window);
    }
    const SimTime lost = rig.Now();
    ASSERT_TRUE(rig.sim.RunUntil([&] { return !rig.state.AutoPlayOn; }, 5000));
    // At most one step interval: the loss is noticed when the next step begins.
    EXPECT_LE(rig.Now() - lost, 602u);
    EXPECT_EQ(rig.view.buttons.back(), false);
    // Runs on for several more steps to show that auto-play does not come back by itself.
    rig.Run(5000);
    EXPECT_FALSE(rig.state.AutoPlayOn);
  }
}

TEST(LostGameWindow, AutoPlaySwitchedOffDuringAStepStaysOffWhenTheWindowIsReplaced) {
  ControllerRig rig;
  rig.planner.plan = [](const ScreenSignature&) { return TargetList{3}; };
  // The callback runs during each play, so this flag limits the disturbance to the first one.
  bool once = true;
  rig.player.during = [&](const TargetList&) {
    if (!once) return;
    once = false;
    rig.Command(kAutoPlayButtonId);  // the user stops it in the middle of the step
    // Pumping waits let other messages be handled while the step is still on the stack; this one
    // gives the switch-off time to take effect before the window goes.
    rig.mouse.WaitPumping(50);
    rig.sim.windows.Destroy(rig.game.window);
    rig.mouse.WaitPumping(600);  // a search tick notices the window is gone
    rig.game.window = rig.sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game again",
                                              .rect = ControllerRig::kGameRect});
  };
  StartAutoPlay(rig);
  rig.Run(1000);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  rig.Run(5000);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  // The exact list shows that switching off was reported once and that neither the lost window nor
  // its replacement changed the button again.
  EXPECT_EQ(rig.view.buttons, (std::vector<bool>{true, false}));
}

TEST(NestedHandling, TimersKeepRunningInsideALongStepAndCoalesceWhileNothingPumps) {
  for (const bool pumps : {true, false}) {
    SCOPED_TRACE(pumps);
    ControllerRig rig;
    rig.Run(60000);  // the clock is shown
    rig.planner.plan = [](const ScreenSignature&) { return TargetList{3}; };
    bool once = true;
    size_t clockDuring = 0;
    size_t messagesDuring = 0;
    size_t clockAtEnd = 0;
    size_t messagesAtEnd = 0;
    // Takes the counts before and after the wait inside the step, so that what arrives during it
    // can be told from what is delivered after it.
    rig.player.during = [&](const TargetList&) {
      if (!once) return;
      once = false;
      const size_t clock = rig.view.Count(StatusTime);
      const size_t messages = rig.view.Count(StatusMessage);
      if (pumps) {
        // Timer messages are handled inside this wait, nested in the running step.
        rig.mouse.WaitPumping(10000);
      } else {
        // Time passes here but no message is handled. Windows keeps one pending WM_TIMER for a
        // timer however often it expires, so one delivery per timer is expected afterwards.
        rig.sim.clock.Sleep(10000);
      }
      clockAtEnd = rig.view.Count(StatusTime);
      messagesAtEnd = rig.view.Count(StatusMessage);
      clockDuring = clockAtEnd - clock;
      messagesDuring = messagesAtEnd - messages;
    };
    StartAutoPlay(rig);
    rig.Run(500);  // the first step, 10 s long
    EXPECT_EQ(rig.player.plays.size(), 1u) << "the step is not entered again";
    // The time field is written once a second, which makes 10 in a step of 10 seconds.
    EXPECT_EQ(clockDuring, pumps ? 10u : 0u);
    EXPECT_EQ(messagesDuring, pumps ? 19u : 0u);
    // One look every 500 during the first 60000 makes 120, and the step adds its own.
    EXPECT_EQ(rig.game.looks, 120 + 1) << "monitoring reads nothing while auto-play runs";
    // Right after the step: whatever expired while nothing pumped is delivered once per timer.
    EXPECT_EQ(rig.view.Count(StatusTime) - clockAtEnd, pumps ? 0u : 1u);
    EXPECT_EQ(rig.view.Count(StatusMessage) - messagesAtEnd, 1u);
    const SimTime stepEnd = rig.Now();
    rig.Run(602);
    ASSERT_EQ(rig.player.plays.size(), 2u);
    // The interval counts from the end of the step, not from its start; otherwise a step of 10
    // seconds would be followed by the next one at once.
    EXPECT_EQ(rig.player.plays[1].time, stepEnd + 602) << "the next step a full interval after the long one";
  }
}

TEST(NestedHandling, HintsWaitForTheStepAndALatePlanStillLandsAfterSwitchingOff) {
  ControllerRig rig;
  rig.settings.AlwaysHint = false;
  StartAutoPlay(rig);
  rig.planner.thinkOnInterpret = true;
  rig.Run(500);  // the first step starts a search
  // ReadyForStep stays false while the plan is awaited and keeps further steps and hints out; the
  // kPlayWait timer looks for the result meanwhile.
  EXPECT_FALSE(rig.state.ReadyForStep);
  EXPECT_TRUE(rig.TimerRuns(timer_id::kPlayWait));
  rig.Run(3000);
  EXPECT_EQ(rig.game.looks, 2) << "the monitoring look before the switch, then no step while planning";
  EXPECT_EQ(rig.Message(), "Thinking...");

  rig.Press(kAutoPlayButtonId);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_TRUE(rig.TimerRuns(timer_id::kPlayWait)) << "switching off leaves the wait running";
  // Both buttons must do nothing while the plan is awaited: no one-move run begins and no second
  // wait for a hint is started beside the first.
  rig.Press(kShowHintButtonId);
  rig.Press(kPlayHintButtonId);
  EXPECT_FALSE(rig.state.AutoPlayOn);
  EXPECT_FALSE(rig.state.PlayOneMove);
  EXPECT_FALSE(rig.TimerRuns(timer_id::kHintWait));

  // Ends the search by hand: the result is in place before `thinking` is cleared, and with
  // thinkOnInterpret off the hint asked for below does not start another search.
  rig.planner.result = {3, 24};
  rig.planner.thinking = false;
  rig.planner.thinkOnInterpret = false;
  // A short run is enough for the wait timer to find the finished plan.
  rig.Run(20);
  EXPECT_FALSE(rig.TimerRuns(timer_id::kPlayWait));
  EXPECT_TRUE(rig.state.ReadyForStep);
  EXPECT_TRUE(rig.player.plays.empty()) << "auto-play is off: the late plan is not played";
  // The late plan makes the controller ready again but must not start the step timer, or auto-play
  // would go on although the user switched it off.
  EXPECT_FALSE(rig.TimerRuns(timer_id::kAutoPlay));
  rig.Press(kShowHintButtonId);
  ASSERT_EQ(rig.view.targets.size(), 1u) << "hints work again";
}

TEST(NestedHandling, ALatePlanIsPlayedAndEndsAOneMoveRun) {
  for (const bool oneMove : {false, true}) {
    SCOPED_TRACE(oneMove);
    ControllerRig rig;
    rig.Run(500);
    rig.planner.thinkOnInterpret = true;
    // Both buttons lead to the same wait for a plan; they differ in what follows the play. Play
    // Hint is finished after one move, AutoPlay carries on.
    rig.Press(oneMove ? kPlayHintButtonId : kAutoPlayButtonId);
    rig.Run(500);
    rig.planner.result = {7, 24};
    rig.planner.thinking = false;
    rig.planner.thinkOnInterpret = false;
    rig.Run(20);
    ASSERT_EQ(rig.player.plays.size(), 1u);
    // The plan is played with both of its targets, in the planner's order.
    EXPECT_EQ(rig.player.plays[0].targets, (TargetList{7, 24}));
    EXPECT_EQ(rig.state.AutoPlayOn, !oneMove);
    EXPECT_TRUE(rig.state.ReadyForStep);
    if (!oneMove) {
      // One step interval after the late play the second one has to follow, which shows that the
      // wait has given way to the normal rhythm.
      rig.Run(602);
      EXPECT_EQ(rig.player.plays.size(), 2u) << "auto-play resumes a step interval later";
    }
  }
}

}  // namespace
}  // namespace zephyrin::testing
