// Taking the game's marker pictures from its screen, given the anchor: on every screen of the
// game in the other art, the picture taken is the one the game draws there, under the id the
// reader searches it by; and nothing is taken where the picture would not be found only there.
#include "recognition/marker_learning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "resources/art/recognition_pictures.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_setup.h"
#include "tests/recognition/game_fixture.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin {
namespace {

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.BitsPerPixel() != b.BitsPerPixel()) return false;
  for (int32_t y = 0; y < a.Height(); ++y) {
    if (!std::equal(a.TopRow(y), a.TopRow(y) + 3 * a.Width(), b.TopRow(y))) return false;
  }
  return true;
}

// A screen of the game in the other art, snapshot by a capture holding the program's own pictures.
struct AltScreen {
  explicit AltScreen(const std::string& opening, int display = 24)
      : sim(SimConfig{.display = {.bitsPerPixel = static_cast<uint16_t>(display)}}),
        game(sim, {.setup = {3, Pace::kFast, ParseStartScreen(opening).value(), {}, ArtSet::kAlt}}),
        capture(sim.windows, art) {
    capture.SnapshotWindow(game.Handle());
  }
  Point Anchor() { return game.Truth().anchor; }

  SimDesktop sim;
  SimGameWindow game;
  ArtResources art;
  ScreenCapture capture;
};

std::vector<int> Ids(const std::vector<LearnedPicture>& pictures) {
  std::vector<int> ids;
  for (const LearnedPicture& p : pictures) ids.push_back(p.id);
  return ids;
}

TEST(MarkerLearning, EachScreenGivesThePictureTheGameDrawsThere) {
  struct Case {
    std::string opening;
    bool anchorLookKnown;
    std::vector<int> ids;
  };
  for (const Case& c : {
           Case{"start", false, {998}},
           Case{"board", false, {157}},
           Case{"board-empty", true, {157}},
           Case{"popup-5", false, {157}},
           Case{"corner-15", false, {157}},
           Case{"roundend-125", false, {167}},
           Case{"roundend-0", false, {168}},  // the greyed letter after a round of nothing
           Case{"gameover-9041", false, {166}},
           Case{"gameover-displaced-40", false, {166}},  // told by the button's frame, not by a picture
       }) {
    SCOPED_TRACE(c.opening);
    AltScreen screen(c.opening);
    const std::vector<LearnedPicture> learned =
        CutMarkerPictures(screen.capture, screen.game.Handle(), screen.Anchor(), c.anchorLookKnown);
    ASSERT_EQ(Ids(learned), c.ids);
    EXPECT_TRUE(SameBytes(learned[0].picture, DrawRecognitionPicture(c.ids[0], ArtSet::kAlt)));
    EXPECT_EQ(learned[0].picture.BitsPerPixel(), 24);
  }
}

TEST(MarkerLearning, TheButtonOnceKnownGivesItsSecondLookAndTheDisplacedOneItsOwn) {
  AltScreen start("start");
  const std::vector<LearnedPicture> second = CutMarkerPictures(start.capture, start.game.Handle(), start.Anchor(), true);
  ASSERT_EQ(Ids(second), std::vector<int>{996});
  EXPECT_EQ(second[0].picture.Width(), 7);
  EXPECT_EQ(second[0].picture.Height(), 25);

  AltScreen displaced("gameover-displaced-40");
  const std::vector<LearnedPicture> button =
      CutDisplacedButtonPicture(displaced.capture, displaced.game.Handle(), displaced.Anchor());
  ASSERT_EQ(Ids(button), std::vector<int>{997});
  EXPECT_TRUE(SameBytes(button[0].picture, DrawRecognitionPicture(997, ArtSet::kAlt)));
  // Where "Play Again" is at its place there is no displaced button to learn.
  AltScreen gameOver("gameover-9041");
  EXPECT_TRUE(CutDisplacedButtonPicture(gameOver.capture, gameOver.game.Handle(), gameOver.Anchor()).empty());
}

TEST(MarkerLearning, ThirtyTwoBitCapturesGiveTwentyFourBitPictures) {
  AltScreen screen("board", 32);
  const std::vector<LearnedPicture> learned = CutMarkerPictures(screen.capture, screen.game.Handle(), screen.Anchor(), false);
  ASSERT_EQ(Ids(learned), std::vector<int>{157});
  EXPECT_TRUE(SameBytes(learned[0].picture, DrawRecognitionPicture(157, ArtSet::kAlt)));
}

// Pictures that would be found elsewhere too, or that lie partly outside the window, are not taken.
// The screen shows no probe's picture: its letter is the small one, 98 pixels right of the anchor.
TEST(MarkerLearning, APictureFoundElsewhereOrCutOffIsNotTaken) {
  using namespace game_test;
  const Bitmap letter = SecondaryMarkerPicture(173);
  struct Case {
    std::string name;
    Point anchor;
    Point copy;  // the found point of a second copy of the letter; (-1, -1): none
    bool taken;
    bool drawn = true;  // the letter itself; without it the place shows the flat backdrop
  };
  for (const Case& c : {Case{"alone", {300, 200}, {-1, -1}, true},
                        Case{"a copy elsewhere", {300, 200}, {600, 420}, false},
                        Case{"a copy next to it", {300, 200}, {411, 196}, false},
                        Case{"flat", {300, 200}, {-1, -1}, false, false},
                        Case{"at the window's edge", {698, 200}, {-1, -1}, false}}) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Bitmap picture = Solid(800, 600, kBackdrop);
    const Point at{c.anchor.x + 98, c.anchor.y - 4};
    if (c.drawn) DrawMarker(picture, letter, at);
    if (c.copy.x >= 0) DrawMarker(picture, letter, c.copy);
    const WindowHandle window = rig.AddWindow({0, 0, 799, 599}, std::move(picture));
    rig.screen.Capture().SnapshotWindow(window);
    const std::vector<LearnedPicture> learned = CutMarkerPictures(rig.screen.Capture(), window, c.anchor, false);
    ASSERT_EQ(learned.size(), c.taken ? 1u : 0u);
    if (c.taken) {
      EXPECT_EQ(learned[0].id, 173);
      EXPECT_TRUE(SameBytes(learned[0].picture, letter));
    }
  }
}

}  // namespace
}  // namespace zephyrin
