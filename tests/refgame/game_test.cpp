/*
 * Plays the simulated game through timed presses, releases and waits, then checks the view name,
 * the 25-character signature, the live state and the log lines. Each game test builds its own
 * Played from a setup, so no state passes between tests. The state is read through a reference
 * that follows the game, so a value needed later has to be copied before the next input. Time
 * moves only when a test sends input or waits, which makes holds and delays exact. The last test
 * leaves the game aside and checks how start screen names are parsed and written back.
 */
#include "sim/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/game_layout.h"
#include "sim/intended_signature.h"
#include "sim/sky_objects.h"

namespace zephyrin {
namespace {

using layout::kBoard;

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
Point OnBoard(BoardPoint p) {
  return {kBoard.left + static_cast<int32_t>(std::lround(p.x)),
          kBoard.top + static_cast<int32_t>(std::lround(p.y))};
}

// A game with its log kept, and a clock that only moves forward.
struct Played {
  // The callback holds this object's address, so a Played has to stay where it was built and must
  // not be copied or moved.
  explicit Played(GameSetup setup)
      : log([this](const std::string& line) { lines.push_back(line); }), game(setup, log) {}
  Played(uint64_t seed, StartKind kind, int64_t number = 0, Pace pace = Pace::kFast)
      : Played(GameSetup{seed, pace, {kind, number}, {}}) {}

  void Click(Point p) {
    game.Press(p, now += 10);
    game.Release(p, now += 60);
  }
  // The 10 ms before the press are not part of the hold: Hold(p, 600) moves the clock by 610 ms,
  // with exactly 600 between press and release.
  void Hold(Point p, uint64_t ms) {
    game.Press(p, now += 10);
    game.Release(p, now += ms);
  }
  void Wait(uint64_t ms) { game.AdvanceTo(now += ms); }
  std::string Signature() const { return IntendedSignature(game.State()); }
  std::string View() const { return ViewName(game.State()); }
  bool Logged(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Declared before log and game because members are built in this order and destroyed in reverse:
  // whatever the game logs while it is being built needs a living vector.
  std::vector<std::string> lines;
  GameLog log;
  Game game;
  uint64_t now = 0;
};

int Marked(const std::string& signature, int position) {
  return signature[static_cast<size_t>(position)] == 'X';
}

TEST(Game, StartButtonLeadsThroughTheIntroToAReadyBoard) {
  Played p(3, StartKind::kStart);
  EXPECT_EQ(p.View(), "start");
  EXPECT_TRUE(Marked(p.Signature(), 0) && Marked(p.Signature(), 11));
  p.Click({layout::kStartButton.left - 2, layout::kStartButton.top + 1});  // beside it: nothing
  EXPECT_EQ(p.View(), "start");
  // Anywhere over the button's probe region counts, its left margin included.
  p.Click({layout::kProbeSpots[0].region.left, layout::kProbeSpots[0].region.bottom});
  EXPECT_EQ(p.View(), "intro");
  EXPECT_FALSE(Marked(p.Signature(), 12));
  p.Wait(p.game.Rules().introMs);
  EXPECT_EQ(p.View(), "board-ready");
  EXPECT_TRUE(Marked(p.Signature(), 12));
  EXPECT_EQ(p.Signature().substr(23), "..");
  EXPECT_TRUE(p.Logged("\"event\":\"click\",\"element\":\"start\""));
  EXPECT_TRUE(p.Logged("\"screen\":\"board-ready\",\"signature\":\"" + p.Signature() + "\""));
}

TEST(Game, AHoldInOpenSkyFloatsAwayAndScoresBySize) {
  Played p(5, StartKind::kBoardEmpty);
  const GameRules& rules = p.game.Rules();
  const double rate = p.game.State().round.turbo ? rules.turboRate : rules.inflateRate;
  p.Hold(Centre(kBoard), 600);
  EXPECT_EQ(p.View(), "board-flight");
  const double radius = rules.startRadius + rate * 600;
  EXPECT_DOUBLE_EQ(p.game.State().balloon.radius, radius);
  EXPECT_EQ(p.game.State().roundTokens, TokensForRadius(radius));
  EXPECT_GT(p.game.State().roundTokens, 0);
  EXPECT_TRUE(p.Logged("\"held\":600"));
  EXPECT_FALSE(Marked(p.Signature(), 12));  // no new shot while it floats away
  p.Wait(rules.flightMs);
  EXPECT_EQ(p.game.State().shotsLeft, rules.shotsPerRound - 1);
}

TEST(Game, AHoldIntoAThornBallPopsWithoutTokens) {
  Played p(11, StartKind::kBoard, 0, Pace::kHuman);
  const GameState& state = p.game.State();
  // The loop below keeps the last dark object. The pointer leads into the round's own list, so it
  // is good only while that list is unchanged, here for two shots of one round.
  const BoardObject* thorn = nullptr;
  for (const BoardObject& object : state.round.objects)
    if (object.Dark()) thorn = &object;
  ASSERT_NE(thorn, nullptr);
  // Pressed just outside the spikes: the balloon grows into them while held.
  const BoardPoint at{thorn->centre.x, thorn->centre.y + thorn->radius + 12};
  const Point press = OnBoard(at);
  p.game.Press(press, p.now += 10);
  // The bound of 225 ms is 9 pixels at 0.04 pixels per millisecond, so 600 ms is ample and the pop
  // comes while the button is still down.
  p.Wait(600);  // it touches after (12 - 3) / rate ms, at most 225
  EXPECT_EQ(p.View(), "board-popped");
  // This late release belongs to a balloon that is already gone. It must not count as a shot,
  // which is why shotsTaken is 2 and not 3 at the end.
  p.game.Release(press, p.now += 10);
  EXPECT_EQ(state.roundTokens, 0);
  EXPECT_TRUE(p.Logged("\"result\":\"popped\",\"tokens\":0"));
  // Pressed onto the ball itself: it bursts at once.
  p.Wait(p.game.Rules().popMs);
  ASSERT_EQ(p.View(), "board-ready");
  p.Hold(OnBoard(thorn->centre), 50);
  EXPECT_EQ(state.shotsTaken, 2);
  EXPECT_EQ(state.roundTokens, 0);
}

TEST(Game, TheAssistantsHoldForItsClearanceNeverTouchesAThornBall) {
  // The assistant holds 2 k trunc(d / 2) ms for clearance d to the nearest dark sample (k = 4
  // with the turbo pump, else 5); its samples lie on the balls, so d is at most the distance to
  // a ball's centre, and at least the distance to its spikes.
  int shots = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // This game only supplies the round to measure. Each spot is shot in a new game from the same
    // seed, since a shot would change the state for the spots after it.
    Played p(seed, StartKind::kBoard);
    const GameState& state = p.game.State();
    for (int y = 168; y <= 252; y += 14) {
      for (int x = 14; x <= 546; x += 14) {
        const BoardPoint spot{static_cast<double>(x), static_cast<double>(y)};
        const double limit = state.round.windy ? 300 : 120;
        double d = 10000;
        for (const BoardObject& o : state.round.objects)
          if (o.Dark()) d = std::min(d, std::hypot(o.centre.x - x, o.centre.y - y));
        if (d - 22 < limit || ThingClearance(state.round.objects, spot) < 95) continue;
        const int k = state.round.turbo ? 4 : 5;
        // With d = 201 and k = 5, d / 2 is cut to 100 and the hold is 1000 ms; from d = 300 on,
        // the cap of 1500 ms applies. A sky without dark objects keeps d = 10000 and so gets the
        // cap too.
        const uint64_t hold = std::min<uint64_t>(1500, 2 * k * static_cast<uint64_t>(d / 2));
        Played shot(seed, StartKind::kBoard);
        shot.Hold(OnBoard(spot), hold);
        EXPECT_EQ(shot.View(), "board-flight") << seed << " at " << x << "," << y;
        ++shots;
      }
    }
  }
  // Without this the test would pass even if the filters above skipped every spot.
  EXPECT_GT(shots, 100);
}

TEST(Game, CrosswindBlowsNearbyBalloonsOntoTheSpikes) {
  for (uint64_t seed = 1; seed < 200; ++seed) {
    Played p(seed, StartKind::kBoard);
    const RoundSetup& round = p.game.State().round;
    if (!round.windy) continue;
    const BoardObject& thorn = round.objects.front();
    p.Hold(OnBoard({thorn.centre.x + thorn.radius + 60, thorn.centre.y}), 100);
    EXPECT_EQ(p.View(), "board-popped");
    // The view is the same as for a balloon grown into the spikes, so only the logged result shows
    // that the wind did it.
    EXPECT_TRUE(p.Logged("\"result\":\"blown\",\"tokens\":0"));
    return;
  }
  FAIL() << "no windy round";
}

TEST(Game, RoundsEndWithTheirTokensAndTheGameWithTheTotal) {
  Played p(21, StartKind::kBoardEmpty);
  const GameState& state = p.game.State();
  const GameRules& rules = p.game.Rules();
  int64_t total = 0;
  for (int round = 1; round <= rules.roundsPerGame; ++round) {
    for (int shot = 0; shot < rules.shotsPerRound; ++shot) {
      // An open popup keeps the board from being ready, so it is closed before the shot. Its
      // button is found by popupPosition, which indexes the probe spots.
      while (state.overlay == Overlay::kPopup)
        p.Click(Centre(layout::kProbeSpots[state.popupPosition].region));
      ASSERT_EQ(p.View(), "board-ready");
      p.Hold({kBoard.right - 40, kBoard.bottom - 40}, 400);
      p.Wait(rules.flightMs);
    }
    // Added before the click that starts the next round, since roundTokens covers one round only.
    total += state.roundTokens;
    if (round < rules.roundsPerGame) {
      EXPECT_EQ(p.View(), "roundend");
      EXPECT_EQ(state.shownScore, state.roundTokens);
      EXPECT_EQ(p.Signature().find('X'), 4u);
      p.Click(Centre(layout::kProbeSpots[4].region));
      p.Wait(rules.introMs);
      // A fresh sky: put the objects away so the same spot stays clear.
      const_cast<GameState&>(state).round.objects.clear();
    }
  }
  EXPECT_EQ(p.View().substr(0, 8), "gameover");
  EXPECT_TRUE(Marked(p.Signature(), 11));
  EXPECT_EQ(state.shownScore, total);
  EXPECT_EQ(state.gamesCompleted, 1);
  EXPECT_TRUE(p.Logged("\"event\":\"gameover\",\"game\":1,\"shown\":" + std::to_string(total)));
  p.Click(state.displaced ? Centre(layout::kDisplacedPlayAgain) : Centre(layout::kPlayAgainButton));
  EXPECT_EQ(p.View(), "intro");
  EXPECT_EQ(state.gameNumber, 2);
}

TEST(Game, PopupsWaitForTheirOwnButton) {
  for (const int position : layout::kPopupPositions) {
    Played p(2, StartKind::kPopup, position);
    const Rect button = layout::kProbeSpots[static_cast<size_t>(position)].region;
    // Only positions 0 to 12 are compared, because the corner objects at 13 to 15 depend on the
    // round dealt.
    std::string expected(25, '.');
    expected[static_cast<size_t>(position)] = 'X';
    EXPECT_EQ(p.Signature().substr(0, 13), expected.substr(0, 13)) << position;
    p.Hold({kBoard.right - 10, kBoard.bottom - 10}, 300);  // no shot while the popup waits
    p.Hold({button.left - 3, button.top}, 300);
    p.Click({button.left - 3, button.top});
    EXPECT_EQ(p.View(), "popup-" + std::to_string(position));
    // The region's right and bottom edges belong to it, unlike those of the confirmation rectangle
    // in the next test.
    p.Click({button.right, button.bottom});
    EXPECT_EQ(p.View(), "board-ready") << position;
    EXPECT_EQ(p.game.State().shotsTaken, 0);
  }
}

TEST(Game, TheGiftOpensOnlyThroughItsConfirmation) {
  Played p(4, StartKind::kCorner, 15);
  const int64_t before = p.game.State().roundTokens;
  const Point gift = Centre(layout::kProbeSpots[15].region);
  p.Click(gift);
  EXPECT_EQ(p.View(), "confirm");
  EXPECT_TRUE(Marked(p.Signature(), 15));
  EXPECT_FALSE(Marked(p.Signature(), 12));
  p.Click(gift);  // the assistant may click the corner again: the dialog stays
  p.Click(Centre(layout::kConfirmClose));
  EXPECT_EQ(p.View(), "board-ready");
  p.Click(gift);
  // Any point of the confirmation's click rectangle (right and bottom exclusive) opens it.
  p.Click({layout::kConfirmRect.right - 1, layout::kConfirmRect.bottom - 1});
  EXPECT_EQ(p.View(), "board-ready");
  EXPECT_FALSE(Marked(p.Signature(), 15));
  EXPECT_EQ(p.game.State().roundTokens, before + p.game.Rules().giftTokens);
}

TEST(Game, TheBagOpensOnlyWithTurboOrLamp) {
  Played p(6, StartKind::kCorner, 13);
  ASSERT_TRUE(p.game.State().round.turbo);
  p.Click(Centre(layout::kProbeSpots[13].region));
  EXPECT_FALSE(Marked(p.Signature(), 13));
  Played locked(6, StartKind::kCorner, 13);
  // The same seed deals the turbo pump again, so both openers are taken out of the live round by
  // hand.
  auto& round = const_cast<RoundSetup&>(locked.game.State().round);
  round.turbo = round.lamp = false;
  locked.Click(Centre(layout::kProbeSpots[13].region));
  EXPECT_TRUE(locked.game.State().round.bag);
  Played bell(6, StartKind::kCorner, 14);
  bell.Click(Centre(layout::kProbeSpots[14].region));
  EXPECT_FALSE(bell.game.State().round.bell);
}

TEST(Game, ASeedAndAnInputScriptGiveTheSameGame) {
  const auto play = [](uint64_t seed) {
    Played p(seed, StartKind::kStart, 0, Pace::kHuman);
    p.Click(Centre(layout::kStartButton));
    for (int i = 0; i < 30; ++i) {
      p.Wait(1700);
      // popupPosition is used as an index even when no popup is open, so it has to be valid at
      // these moments too. The button clicks are sent whatever the screen, which keeps the script
      // free of branches.
      p.Click(Centre(layout::kProbeSpots[static_cast<size_t>(p.game.State().popupPosition)].region));
      // Over the 30 steps the point moves from 30 to 175 pixels left of the board's right edge and
      // the hold grows from 300 to 880 ms, so the shots differ in place and size.
      p.Hold({kBoard.right - 30 - i * 5, kBoard.bottom - 50}, 300 + 20 * static_cast<uint64_t>(i));
      p.Click(Centre(layout::kNextRoundButton));
      p.Click(Centre(layout::kPlayAgainButton));
      p.Click(Centre(layout::kDisplacedPlayAgain));
    }
    return p.lines;
  };
  const std::vector<std::string> first = play(77);
  EXPECT_EQ(first, play(77));
  EXPECT_NE(first, play(78));
  EXPECT_GT(first.size(), 60u);
}

TEST(Game, EndScreensShowForcedNumbers) {
  Played roundEnd(1, StartKind::kRoundEnd, 12345678);
  EXPECT_EQ(roundEnd.View(), "roundend");
  EXPECT_EQ(roundEnd.game.State().shownScore, 12345678);
  Played displaced(1, StartKind::kGameOverDisplaced, 40);
  EXPECT_EQ(displaced.View(), "gameover-displaced");
  EXPECT_TRUE(Marked(displaced.Signature(), 11));
  // The last field overrides the shown score: the round end must show 9041 whatever the three
  // shots win.
  Played overridden(GameSetup{9, Pace::kFast, {StartKind::kBoardEmpty, 0}, {9041}});
  for (int shot = 0; shot < 3; ++shot) {
    overridden.Hold({kBoard.right - 40, kBoard.bottom - 40}, 100);
    overridden.Wait(1000);
    while (overridden.game.State().overlay == Overlay::kPopup)
      overridden.Click(Centre(layout::kProbeSpots[overridden.game.State().popupPosition].region));
  }
  EXPECT_EQ(overridden.View(), "roundend");
  EXPECT_EQ(overridden.game.State().shownScore, 9041);
}

TEST(GameSetup, StartScreensByName) {
  struct Case {
    const char* text;
    bool valid;
    StartKind kind;
    int64_t number;
  };
  // A number may have eight digits but not nine. The text gameover-displaced-7 also begins with
  // gameover-, so the longer name has to be recognised as a kind of its own.
  const Case cases[] = {
      {"start", true, StartKind::kStart, 0},
      {"board", true, StartKind::kBoard, 0},
      {"board-empty", true, StartKind::kBoardEmpty, 0},
      {"popup-5", true, StartKind::kPopup, 5},
      {"popup-4", false, {}, 0},
      {"popup-11", false, {}, 0},
      {"corner-13", true, StartKind::kCorner, 13},
      {"corner-12", false, {}, 0},
      {"roundend-0", true, StartKind::kRoundEnd, 0},
      {"gameover-12345678", true, StartKind::kGameOver, 12345678},
      {"gameover-displaced-7", true, StartKind::kGameOverDisplaced, 7},
      {"gameover-123456789", false, {}, 0},
      {"gameover--1", false, {}, 0},
      {"gameover-", false, {}, 0},
      {"roundend-1x", false, {}, 0},
      {"Start", false, {}, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseStartScreen(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->kind, c.kind) << c.text;
    EXPECT_EQ(parsed->number, c.number) << c.text;
    EXPECT_EQ(StartScreenName(*parsed), c.text);
  }
}

}  // namespace
}  // namespace zephyrin
