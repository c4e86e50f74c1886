// Hours of auto-play against the reference game on the virtual clock, with the user's hand and the
// desktop's windows getting in the way: the assistant's counts must equal what the games logged,
// every press it makes must land on something of the game while the user's hand is off, and every
// shot on an undisturbed board must float away where the game has a safe spot, and none be made
// where it has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "chrome/main_window_layout.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

void ExpectCountsAsLogged(const ScenarioRig& rig) {
  const Statistics& counted = rig.assistant->statistics;
  EXPECT_EQ(counted.GamesPlayed, rig.Tally().games);
  EXPECT_EQ(counted.BestScore, rig.Tally().best);
  EXPECT_EQ(counted.TokensTotal, rig.Tally().tokens);
  EXPECT_EQ(rig.view.Last(StatusGames), "Games: " + std::to_string(rig.Tally().games));
}

void ExpectOnlyTargetedPresses(const ScenarioRig& rig) {
  EXPECT_EQ(rig.StrayPresses(), std::vector<std::string>{});
  EXPECT_EQ(rig.PressesOutsideTheGame(), 0);
  EXPECT_EQ(rig.PressesDuringUserHolds(), std::vector<std::string>{});
}

void ExpectShotsOnlyWhereSafe(const ScenarioRig& rig) {
  const ShotJudge::Counts& shots = rig.Shots().Tally();
  std::printf("[ scenario ] %d boards, %d without a safe spot; %d shots judged, %d left out as disturbed\n",
              shots.boards, shots.boardsWithoutSafeSpot, shots.judged, shots.leftOut);
  EXPECT_EQ(rig.Shots().Faults(), std::vector<std::string>{});
  EXPECT_GT(shots.judged, 0) << "no shot was judged";
}

// Real time spent, for the log of the run (the scenarios are sized to stay within a minute or two).
class Stopwatch {
 public:
  ~Stopwatch() {
    std::printf("[ scenario ] %.1f s real time\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void PrintTally(const ScenarioRig& rig) {
  const GameTally& t = rig.Tally();
  std::printf("[ scenario ] %d games, %d rounds, %d shots, best %d, tokens %lld\n", t.games, t.rounds, t.shots, t.best,
              static_cast<long long>(t.tokens));
}

// Two hours of play, with the user now and then holding the mouse for a moment.
TEST(AutoPlayScenario, TwoHoursOfPlayEndAtTheFirstGameOverAfterThemWithEveryGameCounted) {
  const Stopwatch stopwatch;
  ScenarioRig rig({.gameSeed = 11, .playSpeed = 5, .playTime = 1});
  rig.Run(5000);
  ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());
  const SimTime on = rig.Now();

  // Short holds (too short to stop auto-play), on an empty spot of the desktop or on the board.
  Random random(77);
  for (SimTime at = on + 3 * kSimMinute; at < on + 2 * kSimHour; at += 4 * kSimMinute + random.Next() % 60000) {
    const SimTime length = 300 + random.Next() % 2000;
    if (random.Next() % 2 == 0) {
      rig.ScheduleHold(at, length, [] { return ScenarioRig::kDesktopSpot; });
    } else {
      rig.ScheduleHold(at, length, [&rig, &random] { return rig.QuietBoardPoint(random); });
    }
  }

  ASSERT_TRUE(rig.RunUntil([&] { return !rig.AutoPlayOn(); }, 3 * kSimHour));
  PrintTally(rig);
  const SimTime stopped = rig.Now();
  const SimTime limit = on + 2 * kSimHour;
  const std::vector<SimTime>& ends = rig.Tally().gameOvers;
  ASSERT_GE(ends.size(), 20u) << "game after game";
  EXPECT_GE(stopped, limit);
  // The game before the last one was read, and played again, before the limit; the last one
  // ended at most a step before the limit and is the first read after it.
  EXPECT_LT(ends[ends.size() - 2], limit);
  EXPECT_GT(ends.back() + 1505, limit);
  EXPECT_LT(stopped - ends.back(), 2 * 1505u);
  rig.Run(5 * kSimMinute);
  EXPECT_EQ(rig.Game()->Truth().view.rfind("gameover", 0), 0u) << "\"Play Again\" not pressed";
  EXPECT_EQ(rig.Tally().games, static_cast<int>(ends.size()));
  EXPECT_TRUE(rig.assistant->settings.AlwaysPlayAgain) << "the limit's rule applies again once stopped";

  ExpectCountsAsLogged(rig);
  ExpectOnlyTargetedPresses(rig);
  ExpectShotsOnlyWhereSafe(rig);
}

// A day with the user's hand and the desktop's windows getting in the way: holds long enough to
// stop auto-play and short ones, the game covered, moved, resized, minimised, closed and opened
// again, and long breaks. Whenever auto-play has stopped the user switches it on again.
class Day {
 public:
  explicit Day(ScenarioRig& rig) : rig_(rig) {
    cover_ = rig_.sim.windows.Create({.className = "Notepad", .title = "", .rect = {0, 0, 10, 10}, .activate = false});
  }

  void Disturb() {
    const int what = random_.Next() % 9;
    // Window changes wait for a steady screen: a game that is lost from sight while an end screen
    // shows (or is about to) may be found again by the displaced "Play Again" button, which looks
    // like the anchor's button, and its number is then read in the wrong place.
    if (what >= 3 && !Steady()) return;
    switch (what) {
      case 0:
      case 1: {  // a hold on the board, long enough to stop auto-play at the speed's sampling
        const SimTime length = 3500 + random_.Next() % 4000;
        rig_.ScheduleHold(rig_.Now() + random_.Next() % 3000, length, [this] { return rig_.QuietBoardPoint(random_); });
        rig_.Run(3000 + length);
        break;
      }
      case 2:  // a short hold on the desktop
        rig_.ScheduleHold(rig_.Now() + random_.Next() % 3000, 200 + random_.Next() % 2000,
                          [] { return ScenarioRig::kDesktopSpot; });
        rig_.Run(5000);
        break;
      case 3: {  // another window over the whole game for a while
        const Rect game = rig_.sim.windows.WindowRect(rig_.Game()->Handle());
        rig_.sim.windows.Move(cover_, {game.left - 20, game.top - 20, game.right + 20, game.bottom + 20});
        rig_.sim.windows.SetForegroundWindow(cover_);
        rig_.NoteDisturbance();
        rig_.Run(2000 + random_.Next() % 20000);
        rig_.sim.windows.Lower(cover_);
        rig_.NoteDisturbance();
        break;
      }
      case 4:  // moved
        rig_.sim.windows.Move(rig_.Game()->Handle(), Placement(700, 620));
        rig_.NoteDisturbance();
        break;
      case 5:  // resized (the game's frame stays whole and out of the window's left third)
        rig_.sim.windows.Move(rig_.Game()->Handle(), Placement(700 + random_.Next() % 61, 620 + random_.Next() % 61));
        rig_.NoteDisturbance();
        break;
      case 6:  // minimised for a while
        rig_.sim.windows.SetMinimized(rig_.Game()->Handle(), true);
        rig_.NoteDisturbance();
        rig_.Run(kSimMinute + random_.Next() % (9 * kSimMinute));
        rig_.sim.windows.SetMinimized(rig_.Game()->Handle(), false);
        rig_.NoteDisturbance();
        break;
      case 7:  // closed and opened again a few minutes later
      case 8:  // or after a long break
        rig_.CloseGame();
        rig_.Run(what == 7 ? kSimMinute + random_.Next() % (9 * kSimMinute)
                           : kSimHour + static_cast<SimTime>(random_.Next()) * 100);
        rig_.OpenGame({Placement(700, 620).left, Placement(700, 620).top});
        break;
    }
  }

  // The game closed until the given time, then opened again.
  void Sleep(SimTime until) {
    for (int second = 0; second < 600 && !Steady(); ++second) {
      KeepPlaying();
      rig_.Run(1000);
    }
    rig_.CloseGame();
    rig_.Run(until - rig_.Now());
    rig_.OpenGame({Placement(700, 620).left, Placement(700, 620).top});
    KeepPlaying();
  }

  // The user notices that auto-play has stopped and switches it on again.
  void KeepPlaying() {
    if (rig_.AutoPlayOn() || !rig_.Game()) return;
    rig_.Run(5000 + random_.Next() % 55000);
    for (int attempt = 0; attempt < 20 && !rig_.AutoPlayOn(); ++attempt) {
      rig_.PressButton(kAutoPlayButtonId);
      rig_.Run(3000);
    }
    // Every disturbance leaves the game where it can be played: a day that stops here is wrong.
    if (!rig_.AutoPlayOn()) ADD_FAILURE() << "auto-play did not take after 20 clicks, at " << rig_.Now() << " ms";
  }

  Random& Dice() { return random_; }

  // A screen that the assistant has nothing left to read on (an end screen's number is counted
  // when it is read, a step after it shows).
  bool Steady() {
    const std::string view = rig_.Game()->Truth().view;
    return view == "start" || view == "intro" || view == "board-ready" || view == "confirm" ||
           view.rfind("popup", 0) == 0;
  }

 private:

  // Somewhere left of the assistant's window, of the given size.
  Rect Placement(int32_t width, int32_t height) {
    const int32_t left = random_.Next() % (ScenarioRig::kMainRect.left - 40 - width);
    const int32_t top = random_.Next() % (1080 - 40 - height);
    return {left, top, left + width, top + height};
  }

  ScenarioRig& rig_;
  Random random_{2024};
  WindowHandle cover_;
};

TEST(AutoPlayScenario, ADayOfInterferenceLeavesTheCountsTrueAndAutoPlayRunning) {
  const Stopwatch stopwatch;
  ScenarioRig rig({.gameSeed = 31, .playSpeed = 10, .playTime = 6});
  Day day(rig);
  rig.Run(5000);
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());

  // Disturbed now and then, with a night's break (the game closed) in the middle, and a quiet
  // last hour.
  const SimTime night = 12 * kSimHour;
  const SimTime morning = 18 * kSimHour;
  const SimTime quietHour = 23 * kSimHour;
  int disturbances = 0;
  while (rig.Now() < quietHour) {
    rig.Run(2 * kSimMinute + day.Dice().Next() % (20 * kSimMinute));
    if (rig.Now() >= night && rig.Now() < morning) day.Sleep(morning);
    if (rig.Now() >= quietHour) break;
    day.Disturb();
    ++disturbances;
    day.KeepPlaying();
  }
  rig.Run(24 * kSimHour - rig.Now());
  ASSERT_TRUE(rig.RunUntil([&] { return day.Steady(); }, kSimMinute));
  PrintTally(rig);
  const auto& switches = rig.view.buttons;
  std::printf("[ scenario ] %d disturbances, auto-play switched off %d times\n", disturbances,
              static_cast<int>(std::count(switches.begin(), switches.end(), false)));

  EXPECT_TRUE(rig.AutoPlayOn()) << "\"Never Stop\" with \"Play Again\" keeps playing";
  EXPECT_EQ(rig.Message(), "Playing...");
  ExpectCountsAsLogged(rig);
  ExpectOnlyTargetedPresses(rig);
  ExpectShotsOnlyWhereSafe(rig);
  EXPECT_GT(rig.Tally().games, 50);
}

// Crowded boards at the human pace: extra thorn balls along the aim band often leave no safe spot
// until enough of them have flown off, and the assistant must wait for one.
TEST(AutoPlayScenario, OnCrowdedBoardsAtHumanPaceItShootsOnlyWhereABalloonCanFloat) {
  const Stopwatch stopwatch;
  ScenarioRig rig({.gameSeed = 41, .pace = Pace::kHuman, .playSpeed = 2, .playTime = 0, .boards = Boards::kCrowded});
  rig.Run(5000);
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(kSimHour / 2);
  PrintTally(rig);
  EXPECT_TRUE(rig.AutoPlayOn());
  ExpectCountsAsLogged(rig);
  ExpectOnlyTargetedPresses(rig);
  ExpectShotsOnlyWhereSafe(rig);
  EXPECT_GT(rig.Shots().Tally().boardsWithoutSafeSpot, 5) << "the crowd left a safe spot on almost every board";
  EXPECT_GT(rig.Tally().games, 5);
}

}  // namespace
}  // namespace zephyrin::testing
