// The game reader against the reference game in a browser-like window of the simulated desktop,
// among decoy windows: located from any placement, every screen read as the game means it, and
// the numbers of the end screens read right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/game_screen.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_setup.h"

namespace zephyrin {
namespace {

// Where the game's window is, how large, and where the game's frame sits in it.
struct Placement {
  std::string name;
  Point position;
  int32_t width;
  int32_t height;
  Point frame;
};

const std::vector<Placement>& Placements() {
  static const std::vector<Placement> placements = {
      {"default browser", {40, 40}, 1024, 768, {192, 140}},
      {"small window", {300, 200}, 760, 720, {60, 150}},
      {"anchor on the vertical middle", {200, 100}, 1100, 700, {116, 20}},
      {"anchor on the horizontal middle", {600, 60}, 900, 952, {100, 20}},
      {"large window", {100, 40}, 1600, 1000, {800, 400}},
      {"frame in the corner", {500, 50}, 1300, 1000, {0, 0}},
      {"anchor in the top-right quarter", {700, 40}, 1100, 1000, {300, 0}},
      {"anchor in the bottom-left quarter", {300, 200}, 1400, 800, {100, 200}},
  };
  return placements;
}

// The game window among decoys: large windows below it, and above it windows that are no
// candidates (too narrow, hidden, minimised), none covering the game's frame. The reader holds
// the pictures of the game's art set: for the alternative set, as if it had learnt them.
class Scene {
 public:
  Scene(const Placement& placement, const GameSetup& setup) : art(setup.art) {
    Decoy({.className = "Notepad", .title = "Notes - Editor", .rect = {0, 0, 1900, 1060}});
    Decoy({.className = "XLMAIN", .title = "Book1 - Sheets", .rect = {700, 300, 1900, 1000}});
    game_.emplace(
        sim, SimGameWindowSpec{
                 .setup = setup,
                 .look = {.width = placement.width, .height = placement.height, .frame = placement.frame},
                 .position = placement.position});
    const Point at = placement.position;
    if (placement.frame.x >= 180) {
      Decoy({.className = "Calculator", .title = "Calculator", .rect = {at.x, at.y, at.x + 180, at.y + 420}});
    }
    Decoy({.className = "Hidden", .title = "Hidden", .rect = {0, 0, 1900, 1060}, .visible = false});
    Decoy({.className = "Player", .title = "Player", .rect = {0, 0, 1900, 1060}, .minimized = true});
  }

  GroundTruth Truth() { return game_->Truth(); }
  SimGameWindow& Game() { return *game_; }

  // Location attempts until one locks; how many it took (0: none within `limit`).
  int LocateWithin(int limit) {
    for (int call = 1; call <= limit; ++call) {
      if (screen.LocateGameArea()) return call;
    }
    return 0;
  }

  // A fresh signature once the game is locked again: one call that loses the lock, then at most
  // six that search. Nothing when the lock does not come back.
  std::optional<ScreenSignature> ReadLocked() {
    for (int call = 0; call < 7; ++call) {
      ScreenSignature signature = screen.BuildSignature();
      if (screen.Locked()) return signature;
    }
    return std::nullopt;
  }

  // A click by the user's hand at a window point.
  void Click(Point window) {
    sim.hand.Move(game_->ToScreen(window));
    sim.hand.Press();
    sim.clock.Sleep(60);
    sim.hand.Release();
  }
  void ClickIn(const Rect& inclusive) {
    Click({(inclusive.left + inclusive.right) / 2, (inclusive.top + inclusive.bottom) / 2});
  }
  void Hold(Point window, uint32_t milliseconds) {
    sim.hand.Move(game_->ToScreen(window));
    sim.hand.Press();
    sim.clock.Sleep(milliseconds);
    sim.hand.Release();
  }

  SimDesktop sim;
  ArtResources art;
  Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  AimState aim{sim.clock.TickCount()};
  GameScreen screen{ports, mouse, aim};

 private:
  void Decoy(SimWindowSpec spec) {
    spec.activate = false;
    sim.windows.Create(spec);
  }

  std::optional<SimGameWindow> game_;
};

GameSetup Opening(const std::string& screen, uint64_t seed = 3, ArtSet art = ArtSet::kBuiltin) {
  return GameSetup{seed, Pace::kFast, ParseStartScreen(screen).value(), {}, art};
}

void ExpectReadAsMeant(Scene& scene, const GroundTruth& truth, const ScreenSignature& signature) {
  EXPECT_EQ(scene.screen.Anchor(), truth.anchor);
  EXPECT_EQ(signature, truth.signature);
  for (size_t p = 0; p < 23; ++p) {
    if (signature[p] == kSeen) {
      EXPECT_EQ(scene.screen.RegionTable()[p], truth.regions[p]) << "region " << p;
    }
  }
}

constexpr ArtSet kArtSets[] = {ArtSet::kBuiltin, ArtSet::kAlt};

TEST(GameScenarioTest, EveryOpeningScreenIsLocatedWithinSixCallsAndReadAsMeant) {
  for (const ArtSet art : kArtSets) {
    for (const Placement& placement : Placements()) {
      for (const std::string opening :
           {"start", "board", "popup-5", "corner-15", "roundend-0", "roundend-125", "gameover-9041"}) {
        SCOPED_TRACE(std::string(ArtSetName(art)) + ", " + placement.name + ", " + opening);
        Scene scene(placement, Opening(opening, 3, art));
        const GroundTruth truth = scene.Truth();
        ASSERT_GT(scene.LocateWithin(6), 0);
        EXPECT_EQ(scene.screen.GameWindow(), scene.Game().Handle());
        ExpectReadAsMeant(scene, truth, scene.screen.BuildSignature());
      }
    }
  }
}

TEST(GameScenarioTest, EndScreenNumbersAreReadRight) {
  for (const Placement& placement : {Placements()[0], Placements()[3]}) {
    for (const int64_t number : {0LL, 7LL, 40LL, 125LL, 9041LL, 12345678LL}) {
      for (const std::string kind : {"roundend-", "gameover-"}) {
        const std::string opening = kind + std::to_string(number);
        SCOPED_TRACE(placement.name + ", " + opening);
        Scene scene(placement, Opening(opening));
        ASSERT_GT(scene.LocateWithin(6), 0);
        ExpectReadAsMeant(scene, scene.Truth(), scene.screen.BuildSignature());
        const int32_t read =
            kind == "roundend-" ? scene.screen.ReadRoundScore() : scene.screen.ReadFinalScore();
        EXPECT_EQ(read, number);
      }
    }
  }
}

// The board point farthest from every thing in the sky, in window coordinates.
Point OpenSky(const GameState& state, const Rect& board) {
  Point best{board.left + 280, board.top + 140};
  double bestClearance = -1;
  for (int32_t y = 20; y <= 260; y += 10) {
    for (int32_t x = 20; x <= 540; x += 10) {
      double clearance = 1e9;
      for (const BoardObject& object : state.round.objects) {
        clearance = std::min(clearance, std::hypot(object.centre.x - x, object.centre.y - y) - object.radius);
      }
      if (clearance > bestClearance) {
        bestClearance = clearance;
        best = {board.left + x, board.top + y};
      }
    }
  }
  return best;
}

TEST(GameScenarioTest, PlayedGamesAreReadScreenByScreen) {
  for (const ArtSet art : kArtSets) {
    for (const Placement& placement : {Placements()[0], Placements()[2]}) {
      SCOPED_TRACE(std::string(ArtSetName(art)) + ", " + placement.name);
      GameSetup setup = Opening("start", 21, art);
      setup.scoreOverrides = {0, 7, 40, 125, 9041, 12345678, 0, 7, 40};
      Scene scene(placement, setup);
      std::set<std::string> views;
      int gamesOver = 0;
      for (int step = 0; step < 600 && gamesOver < 3; ++step) {
        const GroundTruth truth = scene.Truth();
        const std::optional<ScreenSignature> signature = scene.ReadLocked();
        ASSERT_TRUE(signature.has_value()) << truth.view;
        SCOPED_TRACE(truth.view);
        ExpectReadAsMeant(scene, truth, *signature);
        views.insert(truth.view);

        const Regions& regions = scene.screen.RegionTable();
        if (truth.view == "start") {
          scene.ClickIn(regions[0]);
        } else if (truth.view.starts_with("popup-")) {
          scene.ClickIn(regions[static_cast<size_t>(std::stoi(truth.view.substr(6)))]);
        } else if (truth.view == "confirm") {
          scene.ClickIn(scene.screen.ConfirmRect());
        } else if (truth.view == "roundend") {
          EXPECT_EQ(scene.screen.ReadRoundScore(), truth.shownScore);
          scene.ClickIn(regions[4]);
        } else if (truth.view.starts_with("gameover")) {
          EXPECT_EQ(scene.screen.ReadFinalScore(), truth.shownScore);
          ++gamesOver;
          scene.ClickIn(regions[11]);
        } else if (truth.view == "board-ready" && IsSeen(*signature, 15)) {
          scene.ClickIn(regions[15]);
        } else if (truth.view == "board-ready") {
          scene.Hold(OpenSky(scene.Game().PlayedGame().State(), truth.board), 250);
        } else {
          scene.sim.clock.Sleep(70);  // the game moves by itself
        }
      }
      EXPECT_EQ(gamesOver, 3);
      for (const std::string view : {"start", "intro", "board-ready", "board-flight", "roundend", "gameover",
                                     "gameover-displaced", "confirm"}) {
        EXPECT_TRUE(views.count(view)) << "never saw " << view;
      }
      EXPECT_TRUE(std::any_of(views.begin(), views.end(),
                              [](const std::string& v) { return v.starts_with("popup-"); }));
    }
  }
}

}  // namespace
}  // namespace zephyrin
