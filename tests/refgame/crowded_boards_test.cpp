// Crowded boards and safe spots: the game's "sky" line says whether a balloon pumped for the
// rules' safe hold can float away from some point of the aim band, and the crowd of extra thorn
// balls flies off by itself until the board is the ordinary one. Empty boards show nothing in the
// sky, round after round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "sim/game.h"
#include "sim/game_layout.h"
#include "tests/scenario/log_fields.h"

namespace zephyrin {
namespace {

using testing::FlagField;
using testing::NumberField;
using testing::TextField;

GameSetup BoardSetup(uint64_t seed, Boards boards) {
  GameSetup setup{seed, Pace::kFast, {StartKind::kBoard, 0}, {}};
  setup.boards = boards;
  return setup;
}

// A game with the "sky" lines of its log kept.
struct Logged {
  explicit Logged(const GameSetup& setup)
      : log([this](const std::string& line) {
          if (TextField(line, "event") == "sky") sky.push_back(line);
        }),
        game(setup, log) {}
  const std::vector<std::string>& Sky() const { return sky; }
  std::vector<std::string> sky;
  GameLog log;
  Game game;
};

// Whether a balloon pressed at some point of the aim band (x 10..550, y 160..260, every 4 pixels)
// and held for the safe hold floats away, by playing each press on a copy of the game.
bool SomeHoldFloats(const Game& game) {
  const uint64_t now = game.Now();
  for (int y = 160; y <= 260; y += 4) {
    for (int x = 10; x <= 550; x += 4) {
      Game trial = game;
      const Point at{layout::kBoard.left + x, layout::kBoard.top + y};
      trial.Press(at, now);
      trial.Release(at, now + game.Rules().safeHoldMs);
      if (trial.State().phase == BoardPhase::kFlight && trial.State().balloon.result == ShotResult::kFloated)
        return true;
    }
  }
  return false;
}

TEST(CrowdedBoards, ABoardHasASafeSpotExactlyWhereAHeldBalloonFloatsAway) {
  int safe = 0, unsafe = 0, windy = 0;
  for (const Boards boards : {Boards::kOrdinary, Boards::kCrowded}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      Logged played(BoardSetup(seed, boards));
      const std::vector<std::string> sky = played.Sky();
      ASSERT_EQ(sky.size(), 1u) << seed;
      const bool logged = FlagField(sky[0], "safe");
      const RoundSetup& round = played.game.State().round;
      // Points 4 pixels apart miss a room by up to 3 pixels: boards that close to the edge are left out.
      const GameRules& rules = played.game.Rules();
      const double balloon = rules.startRadius + (round.turbo ? rules.turboRate : rules.inflateRate) * rules.safeHoldMs;
      const double needed = round.windy ? std::max(balloon, rules.windReach) : balloon;
      if (std::abs(static_cast<double>(NumberField(sky[0], "room")) - needed) < 4) continue;
      EXPECT_EQ(logged, SomeHoldFloats(played.game)) << "seed " << seed << ": " << sky[0];
      if (boards == Boards::kOrdinary) {
        EXPECT_TRUE(logged) << "seed " << seed;
      }
      (logged ? safe : unsafe) += 1;
      windy += round.windy && !logged;
    }
  }
  EXPECT_GT(safe, 40);
  EXPECT_GT(unsafe, 5);
  EXPECT_GT(windy, 0) << "no windy board without a safe spot";
}

TEST(CrowdedBoards, TheCrowdFliesOffOneBallAtATimeLeavingTheOrdinaryBoard) {
  Logged ordinary(BoardSetup(12, Boards::kOrdinary));
  Logged crowded(BoardSetup(12, Boards::kCrowded));
  const std::vector<BoardObject>& base = ordinary.game.State().round.objects;
  const std::vector<BoardObject>& objects = crowded.game.State().round.objects;
  const int crowd = crowded.game.State().round.crowd;
  ASSERT_GT(crowd, 0);
  ASSERT_EQ(objects.size(), base.size() + static_cast<size_t>(crowd));
  EXPECT_FALSE(ordinary.game.NextDeadline().has_value()) << "an ordinary board waits for its shots";

  const uint32_t interval = crowded.game.Rules().crowdThinMs;
  uint64_t now = 0;
  crowded.game.AdvanceTo(now += interval - 1);
  EXPECT_EQ(objects.size(), base.size() + static_cast<size_t>(crowd));
  // A shot under way holds the crowd back until the board is ready again.
  const Point open{layout::kBoard.left + 300, layout::kBoard.top + 20};
  crowded.game.Press(open, now);
  crowded.game.AdvanceTo(now += 200);
  EXPECT_EQ(objects.size(), base.size() + static_cast<size_t>(crowd));
  crowded.game.Release(open, now);
  crowded.game.AdvanceTo(now += crowded.game.Rules().flightMs);
  EXPECT_EQ(objects.size(), base.size() + static_cast<size_t>(crowd) - 1);
  for (int left = crowd - 1; left > 0; --left) crowded.game.AdvanceTo(now += interval);
  EXPECT_EQ(objects.size(), base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    EXPECT_EQ(objects[i].centre.x, base[i].centre.x);
    EXPECT_EQ(objects[i].centre.y, base[i].centre.y);
  }
  EXPECT_FALSE(crowded.game.NextDeadline().has_value());
  const std::vector<std::string> sky = crowded.Sky();
  ASSERT_EQ(sky.size(), static_cast<size_t>(crowd) + 1) << "one line for the board and one for each change";
  EXPECT_EQ(NumberField(sky.back(), "thorns") + NumberField(sky.back(), "things"), static_cast<int64_t>(base.size()));
  EXPECT_TRUE(FlagField(sky.back(), "safe"));
}

TEST(EmptyBoards, EveryRoundShowsTheEmptySkyAndTheRestGoesAsOnOrdinaryBoards) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    const Logged ordinary(BoardSetup(seed, Boards::kOrdinary));
    Logged empty(BoardSetup(seed, Boards::kEmpty));
    const RoundSetup& plain = ordinary.game.State().round;
    const RoundSetup& round = empty.game.State().round;
    EXPECT_EQ(std::tie(round.turbo, round.windy, round.lamp, round.bag, round.bell, round.gift),
              std::tie(plain.turbo, plain.windy, plain.lamp, plain.bag, plain.bell, plain.gift))
        << "seed " << seed;

    // A whole game: every shot held in the open, every popup and round end clicked away.
    Game& game = empty.game;
    const GameState& state = game.State();
    const GameRules& rules = game.Rules();
    const auto centre = [](const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    uint64_t now = 0;
    const auto click = [&](Point at) {
      game.Press(at, now += 10);
      game.Release(at, now += 20);
    };
    const Point open{layout::kBoard.right - 40, layout::kBoard.bottom - 40};
    for (int step = 0; step < 40 && state.gamesCompleted == 0; ++step) {
      if (state.overlay == Overlay::kPopup) {
        click(centre(layout::kProbeSpots[static_cast<size_t>(state.popupPosition)].region));
      } else if (state.screen == Screen::kRoundEnd) {
        click(centre(layout::kNextRoundButton));
      } else {
        game.Press(open, now += 10);
        game.Release(open, now += rules.safeHoldMs);
      }
      game.AdvanceTo(now += rules.introMs + rules.flightMs);
    }
    EXPECT_EQ(state.gamesCompleted, 1) << "seed " << seed;
    ASSERT_EQ(empty.Sky().size(), static_cast<size_t>(rules.roundsPerGame)) << "seed " << seed;
    for (const std::string& sky : empty.Sky()) {
      EXPECT_EQ(NumberField(sky, "thorns") + NumberField(sky, "things"), 0) << "seed " << seed << ": " << sky;
      EXPECT_TRUE(FlagField(sky, "safe")) << sky;
    }
  }
}

}  // namespace
}  // namespace zephyrin
