// Taking samples of the game's marker pictures from its screen, given the anchor: on every screen
// of the game in the other art, each family's sample holds the picture the game draws there; the
// displaced button is told by its band; nothing is taken where it would not be found only there.
#include "recognition/marker_learning.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "recognition/screen_probes.h"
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

struct Taken {
  MarkerFamily family;
  int drawn;  // the id of the picture the game draws there
  bool grey = false;
};

// On every screen of the game in the other art, each family's place that shows one of its
// pictures gives a sample, and the picture of the id drawn there, cut from it, is the one drawn.
TEST(MarkerLearning, EachScreenGivesASampleOfEveryFamilyItShows) {
  struct Case {
    std::string opening;
    std::vector<Taken> taken;
  };
  using enum MarkerFamily;
  for (const Case& c : {
           Case{"start", {{kPrimary, 998}}},
           Case{"board", {{kAnchorLetter, 157}}},
           Case{"board-empty", {{kAnchorLetter, 157}}},
           Case{"popup-5", {{kAnchorLetter, 157}}},
           Case{"corner-15", {{kAnchorLetter, 157}}},
           Case{"roundend-125", {{kSmallLetter, 167}}},
           Case{"roundend-0", {{kSmallLetter, 168, true}}},  // the greyed letter after a round of nothing
           Case{"gameover-9041", {{kAnchorLetter, 166}}},
           Case{"gameover-displaced-40", {{kAnchorLetter, 166}}},
       }) {
    SCOPED_TRACE(c.opening);
    AltScreen screen(c.opening);
    const std::vector<MarkerSample> samples = CutMarkerSamples(screen.capture, screen.game.Handle(), screen.Anchor());
    ASSERT_EQ(samples.size(), c.taken.size());
    for (size_t i = 0; i < samples.size(); ++i) {
      EXPECT_EQ(samples[i].family, c.taken[i].family);
      EXPECT_EQ(samples[i].picture.BitsPerPixel(), 24);
      EXPECT_EQ(IsGrey(samples[i].picture), c.taken[i].grey);
      EXPECT_TRUE(SameBytes(CutPicture(samples[i].picture, c.taken[i].drawn),
                            DrawRecognitionPicture(c.taken[i].drawn, ArtSet::kAlt)));
    }
  }
}

// The displaced "Play Again" gives its own sample, and only where it is away from its place.
TEST(MarkerLearning, TheDisplacedButtonGivesASampleOfItsOwn) {
  AltScreen displaced("gameover-displaced-40");
  const std::vector<MarkerSample> samples =
      CutDisplacedButtonSample(displaced.capture, displaced.game.Handle(), displaced.Anchor());
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].family, MarkerFamily::kPrimary);
  EXPECT_TRUE(SameBytes(CutPicture(samples[0].picture, 997), DrawRecognitionPicture(997, ArtSet::kAlt)));
  for (const char* opening : {"gameover-9041", "start"}) {
    AltScreen screen(opening);
    EXPECT_TRUE(CutDisplacedButtonSample(screen.capture, screen.game.Handle(), screen.Anchor()).empty()) << opening;
  }
}

TEST(MarkerLearning, ThirtyTwoBitCapturesGiveTwentyFourBitSamples) {
  AltScreen screen("board", 32);
  const std::vector<MarkerSample> samples = CutMarkerSamples(screen.capture, screen.game.Handle(), screen.Anchor());
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].picture.BitsPerPixel(), 24);
  EXPECT_TRUE(SameBytes(samples[0].picture, DrawRecognitionPicture(157, ArtSet::kAlt)));
}

// A small letter of none of our art sets: a pale stroke on a field of green.
Bitmap LetterPicture(Colour field, Colour stroke, int slant = 0) {
  Bitmap picture = game_test::Solid(12, 11, field);
  for (int32_t i = 0; i < 11; ++i) game_test::FillArea(picture, {i / 2 + slant, i, i / 2 + slant + 2, i}, stroke);
  return picture;
}

// Pictures that would be found elsewhere too, or that lie partly outside the window, are not taken.
// The screen shows no probe's picture: its letter is the small one, 98 pixels right of the anchor.
TEST(MarkerLearning, APictureFoundElsewhereOrCutOffIsNotTaken) {
  using namespace game_test;
  const Bitmap letter = LetterPicture(Rgb(70, 160, 80), Rgb(236, 250, 220));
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
    const std::vector<MarkerSample> samples = CutMarkerSamples(rig.screen.Capture(), window, c.anchor);
    ASSERT_EQ(samples.size(), c.taken ? 1u : 0u);
    if (c.taken) {
      EXPECT_EQ(samples[0].family, MarkerFamily::kSmallLetter);
      EXPECT_TRUE(SameBytes(samples[0].picture, letter));
    }
  }
}

// A button of none of our art sets: an orange band two or three pixels wide along its
// left edge (its first column at `edge`), then yellow; a frame under it and a dark caption.
// `beside`: what is drawn in the column left of the band (a glow, a shade), if anything.
void DrawBandButton(Bitmap& picture, Point edge, int band, std::optional<Colour> beside = std::nullopt) {
  using namespace game_test;
  const Colour orange = Rgb(244, 138, 18);
  // 28 rows from 12 above the found point, a frame of three rows at the top and the bottom.
  const int32_t top = edge.y - 12;
  const int32_t bottom = edge.y + 15;
  FillArea(picture, {edge.x, top, edge.x + 155, bottom}, orange);
  FillArea(picture, {edge.x + band, top + 3, edge.x + 152, bottom - 3}, Rgb(252, 222, 96));
  FillArea(picture, {edge.x + 53, edge.y - 2, edge.x + 72, edge.y + 1}, kCaption);
  if (beside) FillArea(picture, {edge.x - 1, top, edge.x - 1, bottom}, *beside);
}

// The displaced button is found by its band: three columns right of the band's first, with a
// band of two or three, whatever glow or shade lies beside it; and not where its yellow is
// missing or the band is a single column.
TEST(MarkerLearning, TheDisplacedButtonIsFoundByItsBandWhateverLiesBesideIt) {
  using namespace game_test;
  struct Case {
    std::string name;
    int band;
    std::optional<Colour> beside;
    bool found = true;
  };
  const Colour glow = Rgb(252, 172, 30);   // orange within the search's tolerance, lighter than the band
  const Colour shade = Rgb(222, 120, 20);  // the same, darker
  for (const Case& c : {Case{"band of two", 2, {}}, Case{"band of three", 3, {}},
                        Case{"band of two, a glow", 2, glow}, Case{"band of three, a glow", 3, glow},
                        Case{"band of two, a shade", 2, shade}, Case{"band of three, a shade", 3, shade},
                        Case{"band of one", 1, {}, false}}) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Bitmap picture = Solid(800, 600, kBackdrop);
    const Point anchor{300, 300};
    const Point edge{anchor.x + 40, anchor.y + 50};
    DrawBandButton(picture, edge, c.band, c.beside);
    const WindowHandle window = rig.AddWindow({0, 0, 799, 599}, std::move(picture));
    rig.screen.Capture().SnapshotWindow(window);
    const std::optional<Point> found =
        FindButtonEdge(rig.screen.Capture(), window, OffsetRect(kGameOverSearchOffsets, anchor), anchor);
    ASSERT_EQ(found.has_value(), c.found);
    if (!c.found) continue;
    EXPECT_EQ(*found, (Point{edge.x + 3, edge.y}));
    // Its sample holds the band's first column where the picture's first column is.
    const std::vector<MarkerSample> samples = CutDisplacedButtonSample(rig.screen.Capture(), window, anchor);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].family, MarkerFamily::kPrimary);
    EXPECT_EQ(samples[0].picture.TopRow(12)[2], 244) << "the band's red";
  }
}

}  // namespace
}  // namespace zephyrin
