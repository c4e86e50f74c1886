// The search-and-monitor loop: what the status line says in each state, the bug-report pause, what
// the preview is given, and the timer dispatch.
#include <gtest/gtest.h>

#include "tests/app/controller_rig.h"

namespace zephyrin::testing {
namespace {

// Each case is arranged before the clock moves and must give one message per search tick, from 500
// to 2500 ms. Where states overlap, the cases fix the order: a window that is not found outranks
// its scale, learning outranks both the scale and play, and thinking outranks play.
TEST(ControllerLoop, StatusMessageFollowsTheStateOfTheSearch) {
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> arrange;
    const char* message;
  };
  for (const Case& c : {
           Case{"no window", [](ControllerRig& r) { r.sim.windows.Destroy(r.game.window); }, "Game Not Found"},
           Case{"minimised window", [](ControllerRig& r) { r.sim.windows.SetMinimized(r.game.window, true); },
                "Game Not Found"},
           Case{"window, no game", [](ControllerRig& r) { r.game.markerVisible = false; }, "Searching for game area"},
           Case{"new window", [](ControllerRig& r) { r.game.markerVisible = false, r.game.newWindowPending = true; },
                "searching for game area"},
           Case{"window, game learned", [](ControllerRig& r) { r.game.markerVisible = false, r.game.learning = true; },
                "Learning the game..."},
           // A page the browser draws at 150 % or 125 % matches none of the pictures.
           Case{"window at 144 dpi, no game",
                [](ControllerRig& r) { r.game.markerVisible = false, r.sim.windows.SetDpi(r.game.window, 144); },
                "Set scale to 100%"},
           Case{"new window at 120 dpi",
                [](ControllerRig& r) {
                  // By itself newWindowPending gives the lower-case message above; at 120 dpi,
                  // which is 125 % of 96, the scale advice takes its place.
                  r.game.markerVisible = false, r.game.newWindowPending = true;
                  r.sim.windows.SetDpi(r.game.window, 120);
                },
                "Set scale to 100%"},
           Case{"window at 144 dpi, game learned",
                [](ControllerRig& r) {
                  r.game.markerVisible = false, r.game.learning = true;
                  r.sim.windows.SetDpi(r.game.window, 144);
                },
                "Learning the game..."},
           Case{"minimised window at 144 dpi",
                [](ControllerRig& r) {
                  r.sim.windows.SetMinimized(r.game.window, true), r.sim.windows.SetDpi(r.game.window, 144);
                },
                "Game Not Found"},
           // The page drawn at 100 % on a scaled display: the game is found and played as ever.
           Case{"located at 144 dpi", [](ControllerRig& r) { r.sim.windows.SetDpi(r.game.window, 144); },
                "Monitoring game..."},
           Case{"auto-play at 144 dpi",
                [](ControllerRig& r) { r.Command(kAutoPlayButtonId), r.sim.windows.SetDpi(r.game.window, 144); },
                "Playing..."},
           Case{"located", [](ControllerRig&) {}, "Monitoring game..."},
           Case{"located, board learned", [](ControllerRig& r) { r.game.learning = true; }, "Learning the game..."},
           Case{"thinking", [](ControllerRig& r) { r.planner.thinking = true; }, "Thinking..."},
           Case{"auto-play", [](ControllerRig& r) { r.Command(kAutoPlayButtonId); }, "Playing..."},
           Case{"auto-play, thinking",
                [](ControllerRig& r) { r.Command(kAutoPlayButtonId), r.planner.thinking = true; }, "Thinking..."},
           Case{"auto-play, learning",
                [](ControllerRig& r) { r.Command(kAutoPlayButtonId), r.game.learning = true; },
                "Learning the game..."},
       }) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    // Command only posts, so in the auto-play cases the switch is still queued here and is handled
    // once Run pumps the messages, with the case's other settings already in place.
    c.arrange(rig);
    rig.Run(499);
    // Start itself writes no status message; the first one waits for the search timer's tick.
    EXPECT_EQ(rig.view.Count(StatusMessage), 0u);
    rig.Run(1);
    EXPECT_EQ(rig.Message(), c.message);
    rig.Run(2000);
    EXPECT_EQ(rig.view.Count(StatusMessage), 5u) << "one message every 500 ms";
    EXPECT_EQ(rig.Message(), c.message);
    EXPECT_TRUE(rig.view.redrawAlways);
  }
}

TEST(ControllerLoop, BugReportWindowPausesTheSearchUntilItCloses) {
  ControllerRig rig;
  rig.game.markerVisible = false;
  rig.Run(500);
  ASSERT_EQ(rig.Message(), "Searching for game area");
  const int locates = rig.game.locates;
  const WindowHandle bugReport =
      rig.sim.windows.Create({.className = "libBRDlg", .title = "Send Bug Report", .rect = {300, 300, 700, 600}});
  // A window that only resembles it does not pause anything.
  rig.sim.windows.Create({.className = "libBRDlg", .title = "Send Bug Report now", .rect = {0, 0, 10, 10}});
  // The game becomes visible during the pause, so a search that still ran in the next ten ticks
  // would locate it and change the message.
  rig.game.markerVisible = true;
  rig.Run(5000);
  EXPECT_EQ(rig.game.locates, locates);
  EXPECT_EQ(rig.game.looks, 0);
  EXPECT_EQ(rig.view.Count(StatusMessage), 1u);
  EXPECT_EQ(rig.Message(), "Searching for game area");

  // The look-alike window stays open, so the search resuming here is also the proof that a longer
  // title does not pause it.
  rig.sim.windows.Destroy(bugReport);
  rig.Run(500);
  EXPECT_EQ(rig.Message(), "Monitoring game...");
  EXPECT_EQ(rig.game.looks, 1);
}

TEST(ControllerLoop, MonitoringHandsThePreviewTargetsOnlyWithAlwaysHint) {
  for (const bool alwaysHint : {false, true}) {
    SCOPED_TRACE(alwaysHint);
    ControllerRig rig;
    rig.settings.AlwaysHint = alwaysHint;
    // The plan has a target for each look, so with AlwaysHint off the missing targets are due to
    // the setting and not to an empty plan.
    rig.planner.plan = [](const ScreenSignature&) { return TargetList{3}; };
    rig.Run(2000);
    EXPECT_EQ(rig.game.looks, 4);
    EXPECT_EQ(rig.view.signatures, 4);
    // AlwaysHint decides whether the planner is asked at all: with it off, Interpret is not
    // called, while the four looks and signatures stay the same.
    EXPECT_EQ(rig.planner.interprets, alwaysHint ? 4 : 0);
    EXPECT_EQ(rig.view.targets.size(), alwaysHint ? 4u : 0u);
    EXPECT_TRUE(rig.player.plays.empty());
  }
}

TEST(ControllerLoop, EveryLookWhileMonitoringIsCounted) {
  ControllerRig rig;
  rig.game.screen = kGameOver;
  rig.game.finalScore = 35;
  // One search tick means one look, so the finished game must be counted exactly once.
  rig.Run(500);
  EXPECT_EQ(rig.statistics.GamesPlayed, 1);
  EXPECT_EQ(rig.view.Last(StatusTokens), "Tokens: 35");
  EXPECT_EQ(rig.view.calls[0], "status 2 Games: 1") << "counted before the preview gets the signature";
  EXPECT_EQ(rig.view.calls[3], "signature");
}

// The rig is built without Start, so no controller timer is running and the ids reach OnTimer by
// direct calls. A stray id must leave no trace, neither a view call nor a location attempt.
TEST(ControllerLoop, TimersAreDispatchedByIdAndUnknownIdsAndCommandsAreIgnored) {
  ControllerRig rig(false);
  // 103, the tray's timer, belongs to the window's own commands.
  for (const uint32_t id : {0u, 100u, 102u, 103u, 111u, 113u, 1003u}) rig.controller.OnTimer(id);
  EXPECT_FALSE(rig.controller.OnCommand(1006));
  EXPECT_FALSE(rig.controller.OnCommand(32771));
  EXPECT_TRUE(rig.view.calls.empty());
  EXPECT_EQ(rig.game.locates, 0);

  // Started at virtual time 0, the clock's delay of 60000 ms runs out exactly at the end of the
  // Run below.
  rig.controller.Start();
  EXPECT_EQ(rig.sim.messages.TimerPeriod(rig.mainWindow, timer_id::kSearch), 500u);
  EXPECT_EQ(rig.sim.messages.TimerPeriod(rig.mainWindow, timer_id::kClockDelay), 60000u);
  rig.Run(60000);
  EXPECT_TRUE(rig.state.ClockShown);
  // The delay is wanted once, so its timer is stopped after it fires, whereas the search timer
  // goes on repeating.
  EXPECT_FALSE(rig.TimerRuns(timer_id::kClockDelay));
  EXPECT_TRUE(rig.TimerRuns(timer_id::kSearch));
}

}  // namespace
}  // namespace zephyrin::testing
