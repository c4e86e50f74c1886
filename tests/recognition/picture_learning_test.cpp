// The reader learning the pictures of a game it has never seen: after a whole search cycle
// without a marker it finds the game by the probes' hash values and locks with what it learned;
// windows that are not the game teach it nothing.
#include "recognition/picture_learning.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/random.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_setup.h"
#include "tests/recognition/drawn_start_screen.h"
#include "tests/recognition/game_fixture.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin {
namespace {

using game_test::Rig;

struct Shelf final : PictureShelf {
  void Keep(int id, const Bitmap& picture) override { kept[id] = picture.Clone(); }
  std::map<int, Bitmap> kept;
};

// A reader with the program's own pictures, learning when asked to, over the rig's desktop.
struct Learner {
  Learner(Rig& rig, bool learning, ArtSet pictures = ArtSet::kBuiltin)
      : art(pictures),
        ports{rig.sim.windows, rig.sim.input, rig.sim.clock, rig.sim.messages, rig.sim.shell, art},
        aim(rig.sim.clock.TickCount()),
        screen(ports, rig.mouse, aim, {.enabled = learning, .shelf = &shelf}) {}

  // Location attempts until one locks: how many it took, 0 after `limit`.
  int LocateWithin(int limit) {
    for (int call = 1; call <= limit; ++call) {
      if (screen.LocateGameArea()) return call;
    }
    return 0;
  }

  ArtResources art;
  Platform ports;
  Shelf shelf;
  AimState aim;
  GameScreen screen;
};

// The game's window picture, drawn in the other art; each seed its own round on the board.
Bitmap AltGamePicture(const std::string& opening, int32_t width, int32_t height, uint64_t seed = 3) {
  SimDesktop sim;
  SimGameWindow game(sim, {.setup = {seed, Pace::kFast, ParseStartScreen(opening).value(), {}, ArtSet::kAlt},
                           .look = {.width = width, .height = height, .frame = {120, 90}},
                           .position = {0, 0}});
  return sim.windows.CaptureScreen(0, 0, width, height);
}

TEST(PictureLearning, AGameOfOtherPicturesIsLockedOnceAWholeSearchCycleFoundNoMarker) {
  for (const std::string opening : {"start", "board", "roundend-125", "gameover-9041"}) {
    SCOPED_TRACE(opening);
    Rig rig;
    rig.AddWindow({100, 50, 1000, 800}, AltGamePicture(opening, 901, 751));
    Learner without(rig, false);
    EXPECT_EQ(without.LocateWithin(12), 0) << "the program's own pictures do not fit";
    Learner learner(rig, true);
    EXPECT_EQ(learner.LocateWithin(12), 6);
    EXPECT_EQ(learner.screen.Anchor(), (Point{120 + 434, 90 + 456}));
    EXPECT_EQ(learner.shelf.kept.size(), 1u);
  }
}

// A start screen of the reference game in `art` showing its button and no other picture the
// probes know (no decoration of the top bar), of a window `width` x `height` with the game's
// frame at `frame`; and its anchor.
struct StartScreenShot {
  Bitmap picture;
  Point anchor;
};
StartScreenShot LoneButtonStartScreen(ArtSet art, int32_t width, int32_t height, Point frame) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SimDesktop sim;
    SimGameWindow game(sim, {.setup = {seed, Pace::kFast, ParseStartScreen("start").value(), {}, art},
                             .look = {.width = width, .height = height, .frame = frame},
                             .position = {0, 0}});
    // The button's probe, and its search for position 11: nothing else.
    if (game.Truth().signature != "X..........X.............") continue;
    return {sim.windows.CaptureScreen(0, 0, width, height), game.Truth().anchor};
  }
  ADD_FAILURE() << "no start screen without decorations";
  return {};
}

// Fresh (no lock before, nothing learned), a start screen that shows only its button's picture is
// found by the button, its edge learned, and its button read: in the program's own art read with
// the other pictures, in the other art, and in an art drawn here; in windows of several sizes, the
// game at several places in them.
TEST(PictureLearning, AStartScreenShowingOnlyItsButtonIsFoundByItFresh) {
  struct Case {
    std::string name;
    StartScreenShot screen;
    ArtSet readWith;
    Point windowAt;
  };
  Case cases[] = {
      {"builtin 1024x768", LoneButtonStartScreen(ArtSet::kBuiltin, 1024, 768, {192, 140}), ArtSet::kAlt, {0, 0}},
      {"alt 760x640", LoneButtonStartScreen(ArtSet::kAlt, 760, 640, {60, 76}), ArtSet::kBuiltin, {300, 200}},
      {"alt 1500x1000", LoneButtonStartScreen(ArtSet::kAlt, 1500, 1000, {780, 40}), ArtSet::kBuiltin, {10, 20}},
      {"drawn 900x700", {drawn_test::DrawnStartScreen(900, 700, {450, 560}), {450, 560}}, ArtSet::kBuiltin, {100, 50}},
      {"drawn 1300x900", {drawn_test::DrawnStartScreen(1300, 900, {1020, 470}), {1020, 470}}, ArtSet::kAlt, {0, 100}},
  };
  // One case, its assertions ending only the case.
  const auto check = [](const Case& c) {
    const Bitmap& picture = c.screen.picture;
    ASSERT_TRUE(picture);
    Rig rig;
    rig.AddWindow({c.windowAt.x, c.windowAt.y, c.windowAt.x + picture.Width() - 1, c.windowAt.y + picture.Height() - 1},
                  picture.Clone());
    Learner learner(rig, true, c.readWith);
    EXPECT_EQ(learner.LocateWithin(12), 6);
    EXPECT_EQ(learner.screen.Anchor(), c.screen.anchor);
    ASSERT_EQ(learner.shelf.kept.size(), 1u);
    ASSERT_EQ(learner.shelf.kept.count(998), 1u);
    // The button's left edge, centred on the anchor as the reader finds its picture.
    const Point a = c.screen.anchor;
    const Bitmap edge = CropBitmap(picture, {a.x - 3, a.y - 11, a.x + 3, a.y + 11});
    EXPECT_EQ(HashBitmap(learner.shelf.kept.at(998)), HashBitmap(edge));
    EXPECT_EQ(learner.screen.BuildSignature()[0], 'X') << "the start button is read";
    EXPECT_FALSE(learner.screen.Learning());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    check(c);
  }
}

// What is not the game teaches nothing, even searched for a long time: flat colour, noise, and the
// game drawn at another scale (its probes' regions no longer hash to their values).
TEST(PictureLearning, WindowsThatAreNotTheGameTeachNothing) {
  const Bitmap game = AltGamePicture("board", 800, 640);
  Bitmap larger = Bitmap::Create(1000, 800, 24);
  for (int32_t y = 0; y < larger.Height(); ++y) {
    for (int32_t x = 0; x < larger.Width(); ++x) {
      std::copy_n(game.TopRow(y * 4 / 5) + 3 * (x * 4 / 5), 3, larger.TopRow(y) + 3 * x);
    }
  }
  Bitmap noise = Bitmap::Create(1000, 800, 24);
  Random random(9);
  for (size_t i = 0; i < noise.SizeBytes(); ++i) noise.Bits()[i] = static_cast<uint8_t>(random.Next());
  struct Case {
    std::string name;
    Bitmap picture;
  };
  Case cases[] = {{"flat", game_test::Solid(1000, 800, Rgb(255, 255, 255))},
                  {"noise", std::move(noise)},
                  {"scaled by 5/4", std::move(larger)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    const WindowHandle window = rig.AddWindow({100, 50, 1099, 849}, std::move(c.picture));
    Learner learner(rig, true);
    for (int cycle = 0; cycle < 4; ++cycle) {
      EXPECT_EQ(learner.LocateWithin(6), 0);
      rig.sim.windows.Move(window, {100 + cycle, 50, 1099 + cycle, 849});  // moved: a new snapshot
    }
    EXPECT_TRUE(learner.shelf.kept.empty());
    EXPECT_FALSE(learner.screen.Learning());
  }
}

// Lost at its place, the game is learned by one picture there: the lost lock stands for the
// second. Flat regions and a window of another size do not count.
TEST(PictureLearning, WhereTheGameWasJustNowOnePictureIsEnough) {
  Rig rig;
  const WindowHandle window = rig.AddWindow({100, 50, 1000, 800}, AltGamePicture("board", 901, 751));
  Learner learner(rig, true);
  ASSERT_EQ(learner.LocateWithin(6), 6);
  learner.shelf.kept.clear();
  const Point anchor = learner.screen.Anchor();
  // A screen with only the round-end button's picture: no two pictures agree anywhere.
  Bitmap lone = game_test::Solid(901, 751, game_test::kBackdrop);
  game_test::DrawMarker(lone, game_test::SecondaryMarkerPicture(167), {anchor.x + 98, anchor.y - 4});
  ASSERT_TRUE(hash_test::ForceRegionHash(lone, OffsetRect(kProbeTable[4].offsets, anchor), kProbeTable[4].hashes[0]));
  // The same with two other places where two pictures agree: the fingerprints disagree, so
  // nothing is taken.
  Bitmap disagreeing = lone.Clone();
  for (const Point other : {Point{450, 460}, Point{600, 600}}) {
    for (const size_t position : {size_t{12}, size_t{20}}) {
      ASSERT_TRUE(hash_test::ForceRegionHash(disagreeing, OffsetRect(kProbeTable[position].offsets, other),
                                             kProbeTable[position].hashes[0]));
    }
  }
  rig.sim.windows.SetPicture(window, std::move(disagreeing));
  EXPECT_EQ(learner.LocateWithin(7), 0);
  EXPECT_TRUE(learner.shelf.kept.empty());

  // (After a look that found nothing the next comes a cycle later.)
  rig.sim.windows.SetPicture(window, lone.Clone());
  EXPECT_NE(learner.LocateWithin(13), 0);
  EXPECT_EQ(learner.screen.Anchor(), anchor);
  EXPECT_EQ(learner.shelf.kept.count(167), 1u);
}

// A board that the program's empty board does not fit is no place for a shot until the board
// learned from it has settled: not on the first look, nor on the same look again, nor while new
// rounds come. Once settled it is kept, and the aim shoots by it after two looks.
TEST(PictureLearning, NoShotIsDueUntilTheLearnedBoardHasSettled) {
  Rig rig;
  const WindowHandle window = rig.AddWindow({100, 50, 1000, 800}, AltGamePicture("board", 901, 751, 1));
  Learner learner(rig, true);
  ASSERT_EQ(learner.LocateWithin(6), 6);
  uint64_t seed = 1;
  int looks = 0;
  for (; seed <= 30 && learner.shelf.kept.count(169) == 0; ++seed) {
    rig.sim.windows.SetPicture(window, AltGamePicture("board", 901, 751, seed));
    for (int again = 0; again < 3; ++again, ++looks) {
      const GameLook look = learner.screen.TakeLook();
      ASSERT_TRUE(IsSeen(look.signature, 12)) << "the board is ready";
      if (learner.shelf.kept.count(169) != 0) break;
      EXPECT_FALSE(look.aim.HasPoint()) << "round " << seed << ", look " << again;
      EXPECT_EQ(look.aim.holdTime, 0);
      EXPECT_TRUE(learner.screen.Learning());
    }
  }
  ASSERT_EQ(learner.shelf.kept.count(169), 1u) << "not settled after " << looks << " looks";
  EXPECT_FALSE(learner.screen.Learning());
  EXPECT_TRUE(learner.screen.TakeLook().aim.HasPoint()) << "the look after the one that settled it confirms";
}

// The whole window is captured and searched by its fingerprint only after a cycle in which a
// piece changed; while such looks find nothing, only every second, fourth, then eighth cycle.
TEST(PictureLearning, TheWholeWindowIsLookedAtAfterAChangeAndLessOftenWhileNothingIsFound) {
  Rig rig;
  const WindowHandle window = rig.AddWindow({0, 0, 400, 300}, game_test::Solid(401, 301, game_test::kBackdrop));
  ScreenCapture capture(rig.sim.windows, rig.sim.resources);
  PictureLearning learning(capture, {.enabled = true});
  int shade = 0;
  // One cycle of six pieces, changed or not; then whether the whole window is wanted (and looked at).
  const auto cycle = [&](bool changed) {
    if (changed) ++shade;
    for (int phase = 1; phase <= 6; ++phase) learning.SearchedPiece(phase, game_test::Solid(8, 8, Rgb(0, 0, shade)));
    if (!learning.WantsWholeWindow()) return false;
    capture.SnapshotWindow(window);
    EXPECT_FALSE(learning.LearnMarkers(window, {400, 300}));
    return true;
  };
  EXPECT_TRUE(cycle(true)) << "the first pieces are new";
  EXPECT_FALSE(cycle(false));
  std::string looks;
  for (int i = 0; i < 24; ++i) looks += cycle(true) ? 'L' : '.';
  // The cycle without a change counts towards the wait after the first look.
  EXPECT_EQ(looks, "L...L.......L.......L...");

  PictureLearning disabled(capture, {});
  disabled.SearchedPiece(1, game_test::Solid(8, 8, Rgb(1, 2, 3)));
  EXPECT_FALSE(disabled.WantsWholeWindow());
}

}  // namespace
}  // namespace zephyrin
