// Counting games, the best result and the tokens from the end screens.
#include "app/statistics.h"

#include <gtest/gtest.h>

#include "tests/app/controller_rig.h"

namespace zephyrin::testing {
namespace {

// The game and the view are built from sim, so sim has to stay declared before them.
struct StatisticsRig {
  SimDesktop sim;
  WindowHandle other = sim.windows.Create({.className = "Notepad", .title = "notes", .rect = {0, 0, 600, 600}});
  FakeGame game{sim};
  RecordingView view{sim.clock};
  Statistics statistics;

  StatisticsRig() {
    game.window = sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game", .rect = {100, 100, 1100, 900}});
    game.LocateGameArea();
  }
  // One look at the game, with the game's window in front or behind another window; a game that is
  // not located shows the blank signature.
  void Look(const ScreenSignature& screen, int32_t reading = 0, bool front = true) {
    sim.windows.SetForegroundWindow(front ? game.window : other);
    // Set before the area is located again, so that a blank signature goes together with a game
    // that cannot be found.
    game.markerVisible = screen != BlankSignature();
    game.LocateGameArea();
    // Both readings get the same number, so a case need not care which of them its end screen
    // uses.
    game.finalScore = game.roundScore = reading;
    UpdateStatistics(statistics, screen, game, view);
  }
};

// Round end and game over are armed separately, so one following the other still counts. In the
// case with readings 10, 10 and 20, the neutral screen behind the other window re-arms nothing and
// the second 10 is ignored; the neutral screen in front re-arms, and the 20 counts. That gives 2
// games, best 20 and 10 + 20 = 30 tokens.
TEST(Statistics, CountsEachEndScreenOnceAndReArmsOnANeutralScreenInFront) {
  struct Look {
    ScreenSignature screen;
    int32_t reading = 0;
    bool front = true;
  };
  struct Case {
    const char* name;
    std::vector<Look> looks;
    int32_t games, best, tokens;
  };
  const std::vector<Look> gameOverTenTimes(10, Look{kGameOver, 50});
  for (const Case& c : {
           Case{"the same game-over screen ten times", gameOverTenTimes, 1, 50, 50},
           Case{"round end, then game over", {{kRoundEnd, 80}, {kGameOver, 120}}, 1, 120, 200},
           Case{"a second round end before a neutral screen",
                {{kRoundEnd, 30}, {kRoundEnd, 30}, {kNeutral}, {kRoundEnd, 30}}, 0, 30, 60},
           Case{"re-armed only while the game is in front",
                {{kGameOver, 10}, {kNeutral, 0, false}, {kGameOver, 10}, {kNeutral}, {kGameOver, 20}}, 2, 20, 30},
           Case{"a game that is not located re-arms nothing", {{kGameOver, 10}, {BlankSignature()}, {kGameOver, 10}}, 1, 10,
                10},
           Case{"a reading of 0", {{kRoundEnd, 40}, {kNeutral}, {kGameOver, 0}}, 1, 40, 40},
           Case{"unreadable numbers count as 0 and use up the screen",
                {{kGameOver, -1}, {kRoundEnd, -7}, {kRoundEnd, 9}, {kGameOver, 5}}, 1, 0, 0},
           Case{"the start screen, read as \"Play Again\" and the start button, is no game",
                {{kGameOver, 10}, {kStart, 99}, {kGameOver, 20}}, 2, 20, 30},
           Case{"best of singles, not of sums", {{kRoundEnd, 70}, {kNeutral}, {kRoundEnd, 60}}, 0, 70, 130},
       }) {
    SCOPED_TRACE(c.name);
    // Counts and arming carry over from look to look, so each case needs a fresh rig.
    StatisticsRig rig;
    for (const Look& look : c.looks) rig.Look(look.screen, look.reading, look.front);
    EXPECT_EQ(rig.statistics.GamesPlayed, c.games);
    EXPECT_EQ(rig.statistics.BestScore, c.best);
    EXPECT_EQ(rig.statistics.TokensTotal, c.tokens);
  }
}

// A round end writes tokens and then best, while a game over writes games, best and then tokens.
// The third look repeats the game over and must add no calls, so the list ends at 80 + 120 = 200.
TEST(Statistics, WritesTheChangedFiguresInOrder) {
  StatisticsRig rig;
  rig.Look(kRoundEnd, 80);
  rig.Look(kGameOver, 120);
  rig.Look(kGameOver, 120);
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"status 4 Tokens: 80", "status 3 Best: 80",
                                                      "status 2 Games: 1", "status 3 Best: 120",
                                                      "status 4 Tokens: 200"}));
  EXPECT_TRUE(rig.view.redrawAlways);
}

TEST(Statistics, AScreenShowingBothEndsIsAGameOverScreen) {
  StatisticsRig rig;
  // The two readings differ here, which Look cannot arrange, so the total shows which one was
  // taken: 60 from the game over, not 999. The round end stays armed because its branch was not
  // used.
  rig.game.finalScore = 60;
  rig.game.roundScore = 999;
  rig.sim.windows.SetForegroundWindow(rig.game.window);
  UpdateStatistics(rig.statistics, Screen({4, 11}), rig.game, rig.view);
  EXPECT_EQ(rig.statistics.GamesPlayed, 1);
  EXPECT_EQ(rig.statistics.TokensTotal, 60);
  EXPECT_TRUE(rig.statistics.RoundEndArmed);
}

TEST(Statistics, AGameOverFoundWithTheMarkerInTheLeftThirdAddsItsNumberButNoGame) {
  StatisticsRig rig;
  rig.game.leftThird = true;
  rig.Look(kGameOver, 25);
  EXPECT_EQ(rig.statistics.GamesPlayed, 0);
  EXPECT_EQ(rig.statistics.TokensTotal, 25);
  // The games figure is written even though the count has stayed at 0.
  EXPECT_EQ(rig.view.calls[0], "status 2 Games: 0");
}

TEST(Statistics, TheTotalStopsAtTheLargestFigure) {
  StatisticsRig rig;
  // Adding 100 would give 2147483700, which is 53 more than an int32_t can hold, so the total has
  // to stop at 2147483647.
  rig.statistics.TokensTotal = 2147483600;
  rig.Look(kGameOver, 100);
  EXPECT_EQ(rig.statistics.TokensTotal, 2147483647);
}

}  // namespace
}  // namespace zephyrin::testing
