/*
 * Runs the screen probes and the primary marker search over painted pictures in a simulated
 * window. A picture starts as flat backdrop with a marker that fixes the anchor; single regions
 * are then forced to a hash value or painted with counted pixels, and the resulting signature is
 * compared as a whole. The game area must be located before the probes run, because the regions
 * are placed from the anchor. The marker tests at the end skip the reader and call the search
 * directly on a snapshot.
 */
#include "recognition/screen_probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recognition/marker_search.h"
#include "tests/recognition/game_fixture.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin {
namespace {

using game_test::DrawPrimary;
using game_test::DrawSecondary;
using game_test::FillArea;
using game_test::kBackdrop;
using game_test::Rig;
using game_test::Solid;

constexpr Rect kWindow{0, 0, 1200, 1000};
constexpr Point kAnchor{450, 460};  // in the top-left quarter, with room for every region

// `count` pixels of a colour, row by row in a block `width` wide from `origin`.
void PaintPixels(Bitmap& picture, Point origin, int count, Colour colour, int width = 10) {
  for (int i = 0; i < count; ++i) {
    // Fills whole rows first: 21 pixels at width 10 give two full rows and one pixel in the third.
    const Point at{origin.x + i % width, origin.y + i / width};
    FillArea(picture, {at.x, at.y, at.x, at.y}, colour);
  }
}

ScreenSignature WithSeen(std::initializer_list<size_t> positions) {
  ScreenSignature signature = BlankSignature();
  for (const size_t p : positions) signature[p] = kSeen;
  return signature;
}

class ScreenProbesTest : public ::testing::Test {
 protected:
  // A game anchored by its primary marker, or by a secondary one (no primary marker near it).
  Bitmap Game(bool primaryAnchor = true) {
    Bitmap picture = Solid(1200, 1000, kBackdrop);
    if (primaryAnchor) {
      DrawPrimary(picture, kAnchor);
    } else {
      DrawSecondary(picture, kAnchor, 157);
    }
    return picture;
  }

  // The first call creates the window and later calls only swap its picture, so one test can probe
  // several screens through the same reader. The signature starts blank on each call, so nothing
  // carries over from the screen before.
  ScreenSignature Probe(Bitmap picture) {
    if (window == kNoWindow) {
      window = rig.AddWindow(kWindow, std::move(picture));
    } else {
      rig.sim.windows.SetPicture(window, std::move(picture));
    }
    // A single attempt must succeed: the anchor at (450, 460) lies in the first piece searched,
    // about 600 x 500. EXPECT is used because ASSERT cannot return from a function that has a
    // result.
    EXPECT_TRUE(rig.screen.LocateGameArea());
    EXPECT_EQ(rig.screen.Anchor(), kAnchor);
    ScreenSignature signature = BlankSignature();
    rig.screen.RunProbes(signature);
    return signature;
  }

  Rect Region(size_t position) const { return OffsetRect(kProbeTable[position].offsets, kAnchor); }

  Rig rig;
  WindowHandle window = kNoWindow;
};

TEST_F(ScreenProbesTest, EachHashProbeAnswersForItsOwnRegion) {
  for (size_t position = 0; position < kProbedPositions; ++position) {
    for (size_t value = 0; value < kProbeTable[position].hashCount; ++value) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " value " << value);
      // Anchored by a secondary marker: the primary one's button would also answer for 11. The bits
      // flipped stay clear of the marker, which is searched exactly.
      Bitmap picture = Game(false);
      const Rect region = Region(position);
      // The hash still covers the whole region, which for position 0 starts 11 pixels left of the
      // anchor; only the pixels that may be changed are limited to those from 20 pixels right of
      // it.
      const Rect area =
          position == 0 ? Rect{kAnchor.x + 20, region.top, region.right, region.bottom} : region;
      ASSERT_TRUE(hash_test::ForceRegionHash(picture, region, kProbeTable[position].hashes[value], area));
      const ScreenSignature signature = Probe(std::move(picture));
      // Comparing the whole signature also proves that no other probe answers for this region's
      // picture.
      EXPECT_EQ(signature, WithSeen({position}));
      // For 11 this shows that a match by hash leaves the region where the anchor put it, without
      // moving it as the game-over search does.
      EXPECT_EQ(rig.screen.RegionTable()[position], Region(position));
    }
  }
}

TEST_F(ScreenProbesTest, NothingShowingReadsBlankAndLeavesTheLastTwoAlone) {
  rig.AddWindow(kWindow, Game(false));
  ASSERT_TRUE(rig.screen.LocateGameArea());
  // Starting with every position set tells the two cases apart: the 23 probed positions must be
  // cleared, while the last two keep their X because the probes do not write them.
  ScreenSignature signature(kSignatureLength, kSeen);
  rig.screen.RunProbes(signature);
  EXPECT_EQ(signature, std::string(23, '.') + "XX");
}

TEST(ScreenProbesCutTest, GameWindowSmallerThanTheGameShowsNothingBeyondIt) {
  // A secondary marker fixes the anchor (a primary one would answer for 11), but the window ends
  // before the game does: the regions and digit fields past its edges hold no picture, and nothing
  // reads as showing there.
  struct Case {
    std::string name;
    Rect window;
    Point anchor;
  };
  // Windows only just large enough to be taken for the game's (over 450 x 400).
  for (const Case& c : {Case{"indicators above the window", {0, 0, 700, 420}, {350, 300}},
                        Case{"indicators and buttons right of it", {0, 0, 460, 600}, {330, 500}},
                        Case{"board-ready indicator left of and below it", {0, 0, 500, 480}, {120, 460}}}) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Bitmap picture = Solid(c.window.right, c.window.bottom, kBackdrop);
    DrawSecondary(picture, c.anchor, 157);
    rig.AddWindow(c.window, std::move(picture));
    // These anchors lie in the lower half of their windows, so finding them may take a whole cycle
    // of six pieces.
    ASSERT_GT(rig.LocateWithin(6), 0);
    ASSERT_EQ(rig.screen.Anchor(), c.anchor);
    ScreenSignature signature = BlankSignature();
    rig.screen.RunProbes(signature);
    // In the first case, for example, region 22 starts 435 pixels above the anchor at y = 300, so
    // its top is at -135, outside the window.
    EXPECT_EQ(signature, BlankSignature());
    // A digit field without a readable number gives 0, the same answer as a score of nothing.
    EXPECT_EQ(rig.screen.ReadFinalScore(), 0);
    EXPECT_EQ(rig.screen.ReadRoundScore(), 0);
  }
}

TEST_F(ScreenProbesTest, IndicatorTwentyTwoAlsoReadsItsColours) {
  struct Case {
    int black;
    int red;
    char expected;
  };
  // More than 20 pixels of one colour are needed: 21 black or 21 red suffice, but 20 of each do
  // not, so the two counts are not added together.
  for (const Case& c : {Case{21, 0, 'X'}, Case{20, 20, '.'}, Case{0, 21, 'X'}, Case{20, 0, '.'},
                        Case{0, 0, '.'}, Case{140, 0, 'X'}}) {
    SCOPED_TRACE(::testing::Message() << c.black << " black, " << c.red << " red");
    Bitmap picture = Game(false);
    const Rect region = Region(position::kColourIndicator);  // 10 x 14
    PaintPixels(picture, {region.left, region.top}, c.black, Rgb(0, 0, 0));
    // Red starts at the eighth row, clear of the black in the cases that use both: 20 black pixels
    // fill only the first two rows.
    PaintPixels(picture, {region.left, region.top + 7}, c.red, Rgb(254, 0, 0));
    // Ten more pixels one step from the exact red. If they counted, the case with 20 red would
    // reach 30 and read as showing.
    FillArea(picture, {region.left, region.bottom, region.left + 9, region.bottom},
             Rgb(253, 0, 0));  // not exact
    EXPECT_EQ(Probe(std::move(picture))[position::kColourIndicator], c.expected);
  }
}

TEST_F(ScreenProbesTest, GameOverButtonIsSearchedForAndItsRegionMoved) {
  // For this anchor the area is {368, 394, 666, 546}. It also stays in the table as region 11 when
  // the search fails, as the second case expects.
  const Rect searchArea{kAnchor.x - 82, kAnchor.y - 66, kAnchor.x + 216, kAnchor.y + 86};
  struct Case {
    std::string name;
    bool caption;
    char expected;
    Rect region;
  };
  const Point m{620, 520};  // inside the search area, outside the quarter the anchor is found in
  // Found: 123 x 28 pixels from M + (30, -12).
  for (const Case& c : {Case{"button found", true, 'X', {650, 508, 772, 535}},
                        Case{"marker without its caption", false, '.', searchArea}}) {
    SCOPED_TRACE(c.name);
    // The anchor comes from a secondary marker here, because the search would also find the button
    // of a primary marker at the anchor.
    Bitmap picture = Game(false);
    DrawPrimary(picture, m, 997, {.caption = c.caption});
    const ScreenSignature signature = Probe(std::move(picture));
    EXPECT_EQ(signature[position::kPlayAgain], c.expected);
    EXPECT_EQ(rig.screen.RegionTable()[position::kPlayAgain], c.region);
  }
  ASSERT_TRUE(rig.screen.LocateGameArea());  // placing the regions again puts 11 back
  EXPECT_EQ(rig.screen.RegionTable()[position::kPlayAgain], Region(position::kPlayAgain));
}

// Calls the marker search without a reader around it. The simulated desktop is declared first
// because the window and the capture are built from it, and members are initialised in the order
// of declaration.
class PrimaryMarkerTest : public ::testing::Test {
 protected:
  bool Find(const Bitmap& picture, Point& found) {
    sim.windows.SetPicture(window, picture.Clone());
    // The snapshot follows the change of picture, so that the search sees the pixels of the
    // current case.
    capture.SnapshotWindow(window);
    return FindPrimaryMarker(capture, window, {0, 0, 399, 299}, found);
  }

  SimDesktop sim;
  WindowHandle window = sim.windows.Create({.className = "Plain", .title = "Game", .rect = {0, 0, 400, 300}});
  ScreenCapture capture{sim.windows, sim.resources};
  Point m{100, 150};
};

TEST_F(PrimaryMarkerTest, MarkerNeedsItsCaptionAndFrame) {
  game_test::AddMarkerResources(sim.resources);
  using Paint = std::function<void(Bitmap&)>;
  struct Case {
    std::string name;
    Paint paint;
    bool found;  // a marker picture is there
    bool verified;
  };
  // With rows of 10, 50 caption pixels fill a block 10 wide and 5 high from this point.
  const Point captionAt{m.x + 40, m.y - 8};
  const std::vector<Case> cases = {
      {"nothing", [](Bitmap&) {}, false, false},
      {"whole button", [&](Bitmap& p) { DrawPrimary(p, m); }, true, true},
      {"other marker pictures", [&](Bitmap& p) { DrawPrimary(p, m, 996); }, true, true},
      {"marker off by the tolerance",
       [&](Bitmap& p) {
         DrawPrimary(p, m);
         // Repaints a strip 2 pixels wide and 23 high. Its colour is 35 away from (255, 150, 0) in
         // each channel and still passes.
         FillArea(p, {m.x - 3, m.y - 11, m.x - 2, m.y + 11}, Rgb(220, 185, 35));
       },
       true, true},
      {"marker off by more",
       [&](Bitmap& p) {
         DrawPrimary(p, m);
         // Red alone decides here: 219 is 36 below 255 and is refused, although green and blue do
         // not differ from (255, 150, 0).
         FillArea(p, {m.x - 3, m.y - 11, m.x - 2, m.y + 11}, Rgb(219, 150, 0));
       },
       false, false},
      {"50 grey caption pixels",
       [&](Bitmap& p) {
         DrawPrimary(p, m, 998, {.caption = false});
         // Each channel is within 5 of the grey 33 used in the 49-pixel case, so a near grey
         // counts as caption.
         PaintPixels(p, captionAt, 50, Rgb(38, 28, 33));
       },
       true, true},
      {"50 black caption pixels",
       [&](Bitmap& p) {
         DrawPrimary(p, m, 998, {.caption = false});
         PaintPixels(p, captionAt, 50, Rgb(5, 0, 5));
       },
       true, true},
      {"49 caption pixels",
       [&](Bitmap& p) {
         DrawPrimary(p, m, 998, {.caption = false});
         // One pixel short of the 50 needed: the marker picture is found, but the button is not
         // accepted.
         PaintPixels(p, captionAt, 49, Rgb(33, 33, 33));
       },
       true, false},
      {"frame above",
       [&](Bitmap& p) {
         DrawPrimary(p, m, 998, {.frame = false});
         // The frame may show above the marker or below it, and 10 pixels near its colour are
         // enough. The case with 9 fails even in the colour (255, 150, 0).
         PaintPixels(p, {m.x + 20, m.y - 23}, 10, Rgb(225, 180, 35));
       },
       true, true},
      {"9 frame pixels",
       [&](Bitmap& p) {
         DrawPrimary(p, m, 998, {.frame = false});
         PaintPixels(p, {m.x + 20, m.y + 12}, 9, Rgb(255, 150, 0));
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture = Solid(400, 300, kBackdrop);
    c.paint(picture);
    // A start value that is no marker's place shows whether the search wrote the point. It does so
    // as soon as the marker picture matches, even when the caption or frame then fails, so callers
    // must go by the returned bool and not by the point.
    Point found{-5, -5};
    EXPECT_EQ(Find(picture, found), c.verified);
    EXPECT_EQ(found, (c.found ? m : Point{-5, -5}));
  }
}

}  // namespace
}  // namespace zephyrin
