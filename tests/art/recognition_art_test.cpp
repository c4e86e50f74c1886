// The pictures the program searches the game's screen for, and the game's anchor button, in both
// art sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"
#include "resources/art/game_button.h"
#include "resources/art/recognition_pictures.h"

namespace zephyrin {
namespace {

// Each channel is judged by itself, so a colour may be off by the full tolerance in all three at
// once.
bool Near(Colour a, Colour b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// Pixels within the tolerance of a colour in an inclusive rectangle.
int CountNear(const Bitmap& image, Rect r, Colour colour, int tolerance) {
  // The right and bottom edges are counted too, so a rectangle from (0, 0) to (9, 9) covers 100
  // pixels.
  int count = 0;
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) count += Near(PixelOf(image, x, y), colour, tolerance);
  return count;
}

// Centres (x + w/2, y + h/2) of every place where the needle matches within the tolerance.
std::vector<Point> FindAll(const Bitmap& haystack, const Bitmap& needle, int tolerance) {
  // Only places where the needle lies wholly inside the haystack are tried. Halves are rounded
  // down: a 7 x 23 needle matching at (17, 19) is reported as (17 + 3, 19 + 11) = (20, 30).
  std::vector<Point> found;
  for (int t = 0; t + needle.Height() <= haystack.Height(); ++t) {
    for (int x = 0; x + needle.Width() <= haystack.Width(); ++x) {
      bool match = true;
      // Testing match in both loop conditions abandons a place at its first wrong pixel, which
      // keeps the full scan affordable.
      for (int i = 0; match && i < needle.Height(); ++i)
        for (int j = 0; match && j < needle.Width(); ++j)
          match = Near(PixelOf(haystack, x + j, t + i), PixelOf(needle, j, i), tolerance);
      if (match) found.push_back({x + needle.Width() / 2, t + needle.Height() / 2});
    }
  }
  return found;
}

constexpr Colour kOrange = Rgb(255, 150, 0);
constexpr ArtSet kArtSets[] = {ArtSet::kBuiltin, ArtSet::kAlt};

// gtest puts this name into the test's own name, so it has to be unique for each set and free of
// spaces and punctuation.
std::string NameOf(const testing::TestParamInfo<ArtSet>& info) { return std::string(ArtSetName(info.param)); }

TEST(PrimaryMarker, OrangeBandThenYellowWithTheBackdropInTheTopCorner) {
  struct Case {
    ArtSet set;
    int id;
    // Number of orange columns at the left of the middle row. For each id the two art sets have
    // different numbers.
    int band;
  };
  for (const Case c :
       {Case{ArtSet::kBuiltin, 998, 3}, Case{ArtSet::kBuiltin, 997, 2}, Case{ArtSet::kBuiltin, 996, 3},
        Case{ArtSet::kAlt, 998, 2}, Case{ArtSet::kAlt, 997, 3}, Case{ArtSet::kAlt, 996, 2}}) {
    SCOPED_TRACE(std::string(ArtSetName(c.set)) + " " + std::to_string(c.id));
    const Bitmap marker = DrawRecognitionPicture(c.id, c.set);
    const int middle = marker.Height() / 2;
    for (int x = 0; x < marker.Width(); ++x) {
      const Colour pixel = PixelOf(marker, x, middle);
      if (x < c.band) {
        EXPECT_TRUE(Near(pixel, kOrange, 35)) << "column " << x;
      } else {
        EXPECT_FALSE(Near(pixel, kOrange, 35)) << "column " << x;
        EXPECT_GE(RedOf(pixel), 240) << "column " << x;
        // Orange has green 150, and the tolerance of 35 reaches up to 185, so a green of at least
        // 190 lies clearly outside it.
        EXPECT_GE(GreenOf(pixel), 190) << "column " << x;
      }
    }
    EXPECT_TRUE(Near(PixelOf(marker, 0, 0), kGameButtonBackdrop, 35));
  }
}

// A game screen with the three looks of the anchor button in one art set, and orange things that
// are not it.
class GameButtonScreen : public testing::TestWithParam<ArtSet> {
 protected:
  // Draws one button for each look at the anchor with the same index, then the decoys further
  // right. The decoys share the button's colours, so a marker that matched on orange and yellow
  // alone would be found there as well.
  void SetUp() override {
    Canvas canvas(screen_);
    canvas.Clear(kGameButtonBackdrop);
    for (size_t i = 0; i < 3; ++i) DrawGameButton(canvas, anchors_[i], looks_[i], "PLAY", GetParam());
    canvas.FillRect(210, 10, 60, 40, kOrange);
    // Fades from orange at row 60 to yellow at row 100.
    canvas.FillRect(210, 60, 60, 40, VerticalGradient(60, kOrange, 100, Rgb(255, 230, 60)));
    canvas.FillRect(290, 40, 80, 30, kOrange);  // a square-cornered framed box
    // The fill is inset by 3 pixels on every side, which leaves an orange frame as wide as the
    // widest marker bands.
    canvas.FillRect(293, 43, 74, 24, Rgb(255, 214, 60));
  }

  Bitmap screen_ = Bitmap::Create(400, 170, 24);
  // Index i pairs a look with its anchor, so the two arrays must be kept in the same order.
  const int looks_[3] = {998, 997, 996};
  const Point anchors_[3] = {{20, 30}, {30, 80}, {25, 130}};
};

TEST_P(GameButtonScreen, EachMarkerIsFoundOnlyWhereAButtonIsAnchoredAndAtItsOwnButton) {
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<Point> found = FindAll(screen_, DrawRecognitionPicture(looks_[i], GetParam()), 35);
    // The marker has to be found at its own button. The loop after this also accepts hits at the
    // other two anchors, as the looks may resemble each other, but nowhere else on the screen.
    EXPECT_NE(std::find(found.begin(), found.end(), anchors_[i]), found.end()) << looks_[i];
    for (const Point p : found)
      EXPECT_NE(std::find(std::begin(anchors_), std::end(anchors_), p), std::end(anchors_))
          << looks_[i] << " found at " << p.x << "," << p.y;
  }
}

// Uses the same tolerance of 35 as the search for the set's own markers, so an empty result here
// shows that the sets are told apart at that setting.
TEST_P(GameButtonScreen, TheOtherSetsMarkersFitNowhere) {
  const ArtSet other = GetParam() == ArtSet::kAlt ? ArtSet::kBuiltin : ArtSet::kAlt;
  for (const int id : looks_) EXPECT_TRUE(FindAll(screen_, DrawRecognitionPicture(id, other), 35).empty()) << id;
}

TEST_P(GameButtonScreen, ButtonsPassTheTextAndFrameChecksAroundTheMarker) {
  for (const Point m : anchors_) {
    // The areas are offsets from the marker's centre. For the anchor (20, 30) the text is looked
    // for in x 55 to 160, y 22 to 40, and the orange frame in x 40 to 50, once at y 42 to 58 and
    // once at y 7 to 23.
    const Rect text{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
    // Dark grey and black are counted separately and the larger count is used, so one of the two
    // has to reach 50 alone; a mixture does not add up.
    EXPECT_GE(std::max(CountNear(screen_, text, Rgb(33, 33, 33), 5), CountNear(screen_, text, Rgb(0, 0, 0), 5)),
              50);
    EXPECT_GE(CountNear(screen_, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, kOrange, 35), 10);
    EXPECT_GE(CountNear(screen_, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, kOrange, 35), 10);
  }
}

INSTANTIATE_TEST_SUITE_P(ArtSets, GameButtonScreen, testing::ValuesIn(kArtSets), NameOf);

// Depth is not compared, so both pictures must have the same one: memcmp reads a.SizeBytes() bytes
// from each.
bool SameBytes(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

TEST(LetterMarkers, GreyMarkerIsTheGreyOfItsColouredTwinAndTheStrokesDiffer) {
  for (const ArtSet set : kArtSets) {
    SCOPED_TRACE(ArtSetName(set));
    const Bitmap coloured = DrawRecognitionPicture(167, set);
    const Bitmap grey = DrawRecognitionPicture(168, set);
    bool hasColour = false;
    for (int y = 0; y < coloured.Height(); ++y) {
      for (int x = 0; x < coloured.Width(); ++x) {
        const Colour c = PixelOf(coloured, x, y);
        // At least one pixel must have red unlike green. If the coloured marker were grey itself,
        // the comparison with its grey twin would prove nothing.
        hasColour |= RedOf(c) != GreenOf(c);
        ASSERT_EQ(PixelOf(grey, x, y), Grey(c)) << x << "," << y;
      }
    }
    EXPECT_TRUE(hasColour);
    EXPECT_FALSE(SameBytes(DrawRecognitionPicture(157, set), DrawRecognitionPicture(166, set)));
    EXPECT_FALSE(SameBytes(DrawRecognitionPicture(167, set), DrawRecognitionPicture(173, set)));
  }
}

TEST(EmptyBoard, SkyWithoutNearBlackAndAFigureOnlyInTheUnsampledCorner) {
  for (const ArtSet set : kArtSets) {
    SCOPED_TRACE(ArtSetName(set));
    const Bitmap board = DrawRecognitionPicture(169, set);
    int figure = 0;
    bool onBottomEdge = false;
    for (int y = 0; y < board.Height(); ++y) {
      for (int x = 0; x < board.Width(); ++x) {
        const Colour c = PixelOf(board, x, y);
        // A pixel is near black only if all three channels are at most 40, so a dark but strongly
        // coloured pixel is allowed.
        ASSERT_FALSE(RedOf(c) <= 40 && GreenOf(c) <= 40 && BlueOf(c) <= 40) << x << "," << y;
        if (RedOf(c) <= BlueOf(c)) continue;  // sky and clouds are cool
        ++figure;
        onBottomEdge |= y == board.Height() - 1;
        // Each warm pixel must lie in columns 24 to 82 and from row 266 down, so one stray pixel
        // elsewhere ends the test.
        ASSERT_TRUE(x >= 24 && x <= 82 && y >= 266) << "warm pixel at " << x << "," << y;
      }
    }
    // These two checks prove that the figure is really there and reaches the last row; a plain sky
    // would pass the loop above.
    EXPECT_GT(figure, 100);
    EXPECT_TRUE(onBottomEdge);
  }
}

}  // namespace
}  // namespace zephyrin
