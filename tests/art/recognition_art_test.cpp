// The pictures the program searches the game's screen for, and the game's anchor button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/art/art_catalogue.h"
#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"
#include "resources/art/game_button.h"

namespace zephyrin {
namespace {

bool Near(Colour a, Colour b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// Pixels within the tolerance of a colour in an inclusive rectangle.
int CountNear(const Bitmap& image, Rect r, Colour colour, int tolerance) {
  int count = 0;
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) count += Near(PixelOf(image, x, y), colour, tolerance);
  return count;
}

// Centres (x + w/2, y + h/2) of every place where the needle matches within the tolerance.
std::vector<Point> FindAll(const Bitmap& haystack, const Bitmap& needle, int tolerance) {
  std::vector<Point> found;
  for (int t = 0; t + needle.Height() <= haystack.Height(); ++t) {
    for (int x = 0; x + needle.Width() <= haystack.Width(); ++x) {
      bool match = true;
      for (int i = 0; match && i < needle.Height(); ++i)
        for (int j = 0; match && j < needle.Width(); ++j)
          match = Near(PixelOf(haystack, x + j, t + i), PixelOf(needle, j, i), tolerance);
      if (match) found.push_back({x + needle.Width() / 2, t + needle.Height() / 2});
    }
  }
  return found;
}

constexpr Colour kOrange = Rgb(255, 150, 0);

TEST(PrimaryMarker, OrangeBandThenYellowWithTheBackdropInTheTopCorner) {
  struct Case {
    int id;
    int band;
  };
  for (const Case c : {Case{998, 3}, Case{997, 2}, Case{996, 3}}) {
    const Bitmap marker = DrawBitmapResource(c.id);
    const int middle = marker.Height() / 2;
    for (int x = 0; x < marker.Width(); ++x) {
      const Colour pixel = PixelOf(marker, x, middle);
      if (x < c.band) {
        EXPECT_TRUE(Near(pixel, kOrange, 35)) << c.id << " column " << x;
      } else {
        EXPECT_FALSE(Near(pixel, kOrange, 35)) << c.id << " column " << x;
        EXPECT_GE(RedOf(pixel), 240) << c.id << " column " << x;
        EXPECT_GE(GreenOf(pixel), 190) << c.id << " column " << x;
      }
    }
    EXPECT_TRUE(Near(PixelOf(marker, 0, 0), kGameButtonBackdrop, 35)) << c.id;
  }
}

// A game screen with the three looks of the anchor button and orange things that are not it.
class GameButtonScreen : public testing::Test {
 protected:
  void SetUp() override {
    Canvas canvas(screen_);
    canvas.Clear(kGameButtonBackdrop);
    for (size_t i = 0; i < 3; ++i) DrawGameButton(canvas, anchors_[i], looks_[i], "PLAY");
    canvas.FillRect(210, 10, 60, 40, kOrange);
    canvas.FillRect(210, 60, 60, 40, VerticalGradient(60, kOrange, 100, Rgb(255, 230, 60)));
    canvas.FillRect(290, 40, 80, 30, kOrange);  // a square-cornered framed box
    canvas.FillRect(293, 43, 74, 24, Rgb(255, 214, 60));
  }

  Bitmap screen_ = Bitmap::Create(400, 170, 24);
  const int looks_[3] = {998, 997, 996};
  const Point anchors_[3] = {{20, 30}, {30, 80}, {25, 130}};
};

TEST_F(GameButtonScreen, EachMarkerIsFoundOnlyWhereAButtonIsAnchoredAndAtItsOwnButton) {
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<Point> found = FindAll(screen_, DrawBitmapResource(looks_[i]), 35);
    EXPECT_NE(std::find(found.begin(), found.end(), anchors_[i]), found.end()) << looks_[i];
    for (const Point p : found)
      EXPECT_NE(std::find(std::begin(anchors_), std::end(anchors_), p), std::end(anchors_))
          << looks_[i] << " found at " << p.x << "," << p.y;
  }
}

TEST_F(GameButtonScreen, ButtonsPassTheTextAndFrameChecksAroundTheMarker) {
  for (const Point m : anchors_) {
    EXPECT_GE(CountNear(screen_, {m.x + 35, m.y - 8, m.x + 140, m.y + 10}, Rgb(33, 33, 33), 5), 50);
    EXPECT_GE(CountNear(screen_, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, kOrange, 35), 10);
    EXPECT_GE(CountNear(screen_, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, kOrange, 35), 10);
  }
}

TEST(LetterMarkers, GreyMarkerIsTheGreyOfItsColouredTwinAndTheStrokesDiffer) {
  const Bitmap coloured = DrawBitmapResource(167);
  const Bitmap grey = DrawBitmapResource(168);
  bool hasColour = false;
  for (int y = 0; y < coloured.Height(); ++y) {
    for (int x = 0; x < coloured.Width(); ++x) {
      const Colour c = PixelOf(coloured, x, y);
      hasColour |= RedOf(c) != GreenOf(c);
      ASSERT_EQ(PixelOf(grey, x, y), Grey(c)) << x << "," << y;
    }
  }
  EXPECT_TRUE(hasColour);
  const auto differ = [](int a, int b) {
    const Bitmap x = DrawBitmapResource(a);
    const Bitmap y = DrawBitmapResource(b);
    return std::memcmp(x.Bits(), y.Bits(), x.SizeBytes()) != 0;
  };
  EXPECT_TRUE(differ(157, 166));
  EXPECT_TRUE(differ(167, 173));
}

TEST(EmptyBoard, SkyWithoutNearBlackAndAFigureOnlyInTheUnsampledCorner) {
  const Bitmap board = DrawBitmapResource(169);
  int figure = 0;
  bool onBottomEdge = false;
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      const Colour c = PixelOf(board, x, y);
      ASSERT_FALSE(RedOf(c) <= 40 && GreenOf(c) <= 40 && BlueOf(c) <= 40) << x << "," << y;
      if (RedOf(c) <= BlueOf(c)) continue;  // sky and clouds are cool
      ++figure;
      onBottomEdge |= y == board.Height() - 1;
      ASSERT_TRUE(x >= 24 && x <= 82 && y >= 266) << "warm pixel at " << x << "," << y;
    }
  }
  EXPECT_GT(figure, 100);
  EXPECT_TRUE(onBottomEdge);
}

}  // namespace
}  // namespace zephyrin
