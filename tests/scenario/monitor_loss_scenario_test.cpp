// A user with two screens takes one away: the assistant's window (with the news ticker on it) and
// the game come back whole on the screen that is left, the assistant keeps running, presses nothing
// where no screen shows, and plays on once it sees the game again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controller.h"
#include "chrome/main_window_layout.h"
#include "tests/scenario/scenario_rig.h"
#include "tests/support/geometry_text.h"

namespace zephyrin::testing {
namespace {

constexpr Rect kPrimary{0, 0, 1920, 1080};
constexpr Rect kSecond{1920, 0, 3200, 1024};  // to the right of the primary, a little shorter
constexpr int32_t kMainWidth = ScenarioRig::kMainRect.right - ScenarioRig::kMainRect.left;
constexpr int32_t kMainHeight = ScenarioRig::kMainRect.bottom - ScenarioRig::kMainRect.top;

ScenarioOptions TwoScreens() {
  ScenarioOptions options;
  options.monitors = {kPrimary, kSecond};
  return options;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect MainAt(int32_t left, int32_t top) { return {left, top, left + kMainWidth, top + kMainHeight}; }

// The news ticker lies on its host at the bottom right of the window's client area.
WindowHandle AddTicker(ScenarioRig& rig) {
  const Rect main = rig.sim.windows.WindowRect(rig.mainWindow);
  return rig.sim.windows.Create({.className = "ZephyrinTicker",
                                 .rect = {main.right - 78, main.bottom - 20, main.right - 7, main.bottom - 6},
                                 .parent = rig.mainWindow});
}

// Once the last game over has been read (a step or two after it).
void ExpectPlayedAsLogged(ScenarioRig& rig) {
  rig.Run(10000);
  EXPECT_EQ(rig.assistant->statistics.GamesPlayed, rig.Tally().games);
  EXPECT_EQ(rig.StrayPresses(), std::vector<std::string>{});
  EXPECT_EQ(rig.PressesOutsideTheGame(), 0);
  EXPECT_EQ(rig.PressesAimedOffTheMonitors(), std::vector<std::string>{});
}

struct MainWindowCase {
  const char* name;
  Rect place;
  bool hidden;     // in the tray
  bool minimised;  // on the taskbar
};

// Wherever the assistant's window was on the screen that goes, it and its ticker end whole on the
// one left, at once or when the window comes back from the tray or the taskbar; meanwhile the game
// is watched as before, and the window stays there when the screen comes back.
TEST(MonitorLossScenario, TheAssistantsWindowAndItsTickerComeBackWholeOnTheScreenLeft) {
  const MainWindowCase cases[] = {
      {"shown on the second screen", MainAt(2400, 100), false, false},
      {"shown across the seam", MainAt(1800, 700), false, false},
      {"in the tray on the second screen", MainAt(2900, 600), true, false},
      {"in the tray across the seam", MainAt(1850, 100), true, false},
      {"minimised on the second screen", MainAt(2400, 100), false, true},
  };
  for (const MainWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioRig rig(TwoScreens());
    rig.sim.windows.Move(rig.mainWindow, c.place);
    const WindowHandle ticker = AddTicker(rig);
    rig.sim.windows.SetVisible(rig.mainWindow, !c.hidden);
    rig.sim.windows.SetMinimized(rig.mainWindow, c.minimised);
    rig.Run(3000);
    ASSERT_EQ(rig.Message(), "Monitoring game...");

    rig.sim.ChangeMonitors({kPrimary});
    rig.Run(1000);
    // Back from the tray (Restore) or the taskbar.
    rig.sim.windows.SetVisible(rig.mainWindow, true);
    rig.sim.windows.SetMinimized(rig.mainWindow, false);
    rig.Run(1000);
    const Rect main = rig.sim.windows.WindowRect(rig.mainWindow);
    EXPECT_TRUE(Inside(main, kPrimary)) << "the window at " << Text(main);
    EXPECT_TRUE(Inside(rig.sim.windows.WindowRect(ticker), kPrimary))
        << "the ticker at " << Text(rig.sim.windows.WindowRect(ticker));
    EXPECT_EQ(main.right - main.left, kMainWidth);
    EXPECT_EQ(main.bottom - main.top, kMainHeight);
    EXPECT_EQ(rig.Message(), "Monitoring game...");

    rig.sim.ChangeMonitors({kPrimary, kSecond});
    rig.Run(1000);
    EXPECT_EQ(Text(rig.sim.windows.WindowRect(rig.mainWindow)), Text(main)) << "a screen plugged in moves nothing";
  }
}

// The game plays on the second screen when it goes: the system puts the window on the screen left,
// and the assistant follows it there and plays game after game, every press on the game.
TEST(MonitorLossScenario, AGameWhoseScreenGoesIsPlayedOnWhereTheSystemPutsIt) {
  ScenarioRig rig(TwoScreens());
  rig.OpenGame({2300, 60});
  rig.Run(3000);
  ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
  rig.PressButton(kAutoPlayButtonId);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Tally().games >= 2; }, 2 * kSimHour));

  // In the middle of a step, while a shot may be held.
  rig.sim.clock.At(rig.Now() + 1234, [&] {
    rig.sim.ChangeMonitors({kPrimary});
    rig.NoteDisturbance();
  });
  const int before = rig.Tally().games;
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Tally().games >= before + 3; }, 2 * kSimHour))
      << "games after the screen went: " << rig.Tally().games - before << "; status " << rig.Message();
  EXPECT_TRUE(Inside(rig.sim.windows.WindowRect(rig.Game()->Handle()), kPrimary));
  EXPECT_TRUE(rig.AutoPlayOn());
  EXPECT_EQ(rig.Message(), "Playing...");
  ExpectPlayedAsLogged(rig);
}

int ProgramPressesSince(const ScenarioRig& rig, size_t logEntry) {
  const std::vector<SimInputRecord>& log = rig.sim.input.Log();
  int presses = 0;
  for (size_t i = logEntry; i < log.size(); ++i) {
    const SimInputRecord& r = log[i];
    presses += r.kind == SimInputRecord::Kind::Mouse && r.source == SimInputSource::Program &&
               (r.mouse.flags & (mouse_flags::kLeftDown | mouse_flags::kRightDown | mouse_flags::kMiddleDown)) != 0;
  }
  return presses;
}

// The game lies across the seam when the second screen goes, part of it on no screen. The assistant
// keeps running, presses nothing where no screen shows, and says what it sees; once the game is
// whole on a screen again it finds it and plays on.
TEST(MonitorLossScenario, AGamePartlyOnNoScreenIsNeverPressedThereAndPlayedOnceItIsBack) {
  struct Case {
    const char* name;
    int32_t offScreen;   // columns of the game's window left on no screen
    bool screenReturns;  // else the user drags the game onto the screen left
    bool playable;       // what is shown of it can still be read and played
  };
  const Case cases[] = {
      {"half off, the screen comes back", 350, true, false},
      {"half off, the game dragged over", 350, false, false},
      {"a strip off, the screen comes back", 60, true, true},
      {"the board's edge off, the game dragged over", 150, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioRig rig(TwoScreens());
    const int32_t width = 700;
    rig.OpenGame({1920 - width + c.offScreen, 60});
    rig.Run(3000);
    ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
    rig.PressButton(kAutoPlayButtonId);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tally().games >= 1; }, 2 * kSimHour));

    rig.sim.ChangeMonitors({kPrimary});
    rig.NoteDisturbance();
    const size_t removedAt = rig.sim.input.Log().size();
    const Rect game = rig.sim.windows.WindowRect(rig.Game()->Handle());
    ASSERT_EQ(game.right, 1920 + c.offScreen) << "the system leaves a window that is partly on a screen";
    const int before = rig.Tally().games;
    const int shotsBefore = rig.Tally().shots;
    std::vector<std::string> said;
    for (int look = 0; look < 40; ++look) {
      rig.Run(30000);
      if (said.empty() || said.back() != rig.Message()) said.push_back(rig.Message());
    }
    std::string sayings;
    for (const std::string& s : said) sayings += "\"" + s + "\" ";
    std::printf("[ scenario ] %s: %s; %d presses, %d shots, %d games, auto-play %s\n", c.name, sayings.c_str(),
                ProgramPressesSince(rig, removedAt), rig.Tally().shots - shotsBefore, rig.Tally().games - before,
                rig.AutoPlayOn() ? "on" : "off");
    EXPECT_EQ(rig.PressesAimedOffTheMonitors(), std::vector<std::string>{});
    if (c.playable) {
      EXPECT_GT(rig.Tally().games, before) << "what is shown is played";
    } else {
      // Read for what it is: a game window in which the game is not found, soon after the loss.
      EXPECT_EQ(said.back(), "Searching for game area") << sayings;
      EXPECT_LE(said.size(), 2u) << sayings;
    }

    if (c.screenReturns) {
      rig.sim.ChangeMonitors({kPrimary, kSecond});
    } else {
      rig.sim.windows.Move(rig.Game()->Handle(), {900, game.top, 900 + width, game.bottom});
    }
    rig.NoteDisturbance();
    if (!rig.AutoPlayOn()) rig.PressButton(kAutoPlayButtonId);
    const int backGames = rig.Tally().games;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tally().games >= backGames + 2; }, 2 * kSimHour))
        << "status " << rig.Message();
    EXPECT_EQ(rig.Message(), "Playing...");
    ExpectPlayedAsLogged(rig);
  }
}

}  // namespace
}  // namespace zephyrin::testing
