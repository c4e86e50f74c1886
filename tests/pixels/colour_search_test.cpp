/*
 * Checks counting a colour in a rectangle, finding its first pixel, and isolating it on a plain
 * background. Tolerance is a limit on each channel's difference, not on their sum. The two
 * searches read rectangles differently: counting includes the right and bottom edges and sees
 * black beyond the bitmap, while finding excludes those edges and ignores whatever lies outside.
 * Palette bitmaps take their own path in each operation, so they are tested separately from the 24
 * and 32-bit ones.
 */
#include "pixels/colour_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "pixels/colour_isolation.h"
#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using pixel_test::ColourAt;
using pixel_test::Filled;
using pixel_test::Paint;

constexpr Colour kInk = Rgb(108, 201, 18);

TEST(CountColour, ToleranceIsInclusivePerChannel) {
  struct Case {
    Colour pixel;
    int tolerance;
    bool counted;
  };
  // From 0x21, both 0x1C and 0x26 are 5 away and still count, while 0x1B and 0x27 are 6 away and
  // do not. A negative tolerance matches nothing, not even the exact colour.
  for (const Case& c : {Case{Rgb(0x21, 0x1C, 0x26), 5, true}, Case{Rgb(0x21, 0x21, 0x27), 5, false},
                        Case{Rgb(0x21, 0x21, 0x21), 0, true}, Case{Rgb(0x21, 0x21, 0x22), 0, false},
                        Case{Rgb(0x1B, 0x21, 0x21), 5, false}, Case{Rgb(0x21, 0x21, 0x21), -1, false}}) {
    Bitmap bitmap = Filled(4, 3, Rgb(200, 200, 200), 32);
    Paint(bitmap, 1, 1, c.pixel);
    // (3, 2) is the corner of the rectangle searched, so a count of 2 also proves that right and
    // bottom are included.
    Paint(bitmap, 3, 2, c.pixel);
    EXPECT_EQ(CountColourInBitmap(bitmap, 0x212121, {0, 0, 3, 2}, c.tolerance), c.counted ? 2 : 0)
        << std::hex << c.pixel << " tolerance " << std::dec << c.tolerance;
  }
}

TEST(CountColour, CountsOnlyTheRectangleAndBlackBeyondTheBitmap) {
  Bitmap bitmap = Filled(4, 4, kInk);
  Paint(bitmap, 0, 0, 0);
  EXPECT_EQ(CountColourInBitmap(bitmap, kInk, {1, 1, 2, 3}, 0), 6);
  EXPECT_EQ(CountColourInBitmap(bitmap, kInk, {-2, -2, 5, 5}, 0), 15);
  // The rectangle is 8 by 8, or 64 pixels. Of these 15 are ink; the other 49 are the 48 outside
  // the bitmap and the one painted black.
  EXPECT_EQ(CountColourInBitmap(bitmap, 0, {-2, -2, 5, 5}, 0), 64 - 15);
  EXPECT_EQ(CountColourInBitmap(bitmap, 0, {10, 10, 11, 11}, 40), 4);
  EXPECT_EQ(CountColourInBitmap(bitmap, kInk, {2, 2, 1, 3}, 0), 0);
  // A null bitmap counts nothing, although the same rectangle beyond a real bitmap would count as
  // black.
  EXPECT_EQ(CountColourInBitmap(Bitmap{}, 0, {0, 0, 1, 1}, 0), 0);
}

TEST(CountColour, CountsWhatAPixelByPixelCountCounts) {
  std::mt19937 random(5);
  const auto pick = [&](int below) { return static_cast<int32_t>(random() % static_cast<uint32_t>(below)); };
  // The first two colours differ by 3, 3 and 5, so they match each other from tolerance 5 on. At
  // 40 both also match the black outside the bitmap.
  const Colour colours[3] = {Rgb(33, 33, 33), Rgb(36, 30, 28), Rgb(254, 0, 0)};
  for (int round = 0; round < 200; ++round) {
    Bitmap bitmap = Bitmap::Create(1 + pick(60), 1 + pick(8), round % 2 ? 32 : 24);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
      for (int32_t x = 0; x < bitmap.Width(); ++x) Paint(bitmap, x, y, colours[pick(3)]);
    }
    // Left runs from -5 to 4 and right from -5 to 64, so some areas are inverted or partly
    // outside. An inverted area leaves the loops below without a pass and expects 0.
    const Rect area{pick(10) - 5, pick(4) - 2, pick(70) - 5, pick(12) - 2};
    // -1 can match nothing and 300 exceeds any channel difference, so it matches every pixel,
    // those outside included.
    const int tolerance = std::initializer_list<int>{-1, 0, 5, 40, 300}.begin()[pick(5)];
    const Colour wanted = colours[pick(3)];
    int expected = 0;
    for (int32_t y = area.top; y <= area.bottom; ++y) {
      for (int32_t x = area.left; x <= area.right; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height();
        const Colour pixel = inside ? ColourAt(bitmap, x, y) : 0;
        expected += std::abs(RedOf(pixel) - RedOf(wanted)) <= tolerance &&
                    std::abs(GreenOf(pixel) - GreenOf(wanted)) <= tolerance &&
                    std::abs(BlueOf(pixel) - BlueOf(wanted)) <= tolerance;
      }
    }
    ASSERT_EQ(CountColourInBitmap(bitmap, wanted, area, tolerance), expected) << "round " << round;
  }
}

TEST(CountColour, PaletteBitmapsAreReadThroughThePalette) {
  Bitmap bitmap = Bitmap::Create(4, 2, 4);
  // Palette entries are stored blue, green, red: this one is 5 off 0x212121 in blue and green and
  // equal in red, so it matches at 5 and not at 4.
  bitmap.Palette()[2] = {0x26, 0x1C, 0x21, 0};
  bitmap.TopRow(1)[1] = 0x02;  // x = 3
  bitmap.TopRow(0)[0] = 0x20;  // x = 0
  EXPECT_EQ(CountColourInBitmap(bitmap, 0x212121, {0, 0, 3, 1}, 5), 2);
  EXPECT_EQ(CountColourInBitmap(bitmap, 0x212121, {0, 0, 3, 1}, 4), 0);
}

TEST(FindColour, ScansRowsFromTheTopOrTheBottomAndLeftToRight) {
  Bitmap bitmap = Filled(8, 6, Rgb(1, 1, 1));
  for (const Point p : {Point{5, 1}, Point{2, 1}, Point{6, 3}, Point{4, 3}, Point{7, 5}}) Paint(bitmap, p.x, p.y, kInk);
  struct Case {
    Rect rect;
    bool fromBottom;
    std::optional<Point> found;
  };
  // Only the row order changes with fromBottom; within a row the leftmost match wins, hence (4, 3)
  // before (6, 3) in both directions. The result is in bitmap coordinates, not relative to the
  // rectangle, as {-4, -4, 3, 2} giving (2, 1) shows.
  for (const Case& c : {Case{{0, 0, 8, 6}, false, Point{2, 1}}, Case{{0, 0, 8, 6}, true, Point{7, 5}},
                        Case{{0, 0, 7, 5}, true, Point{4, 3}},  // right and bottom exclusive
                        Case{{3, 0, 100, 100}, false, Point{5, 1}}, Case{{0, 2, 5, 6}, false, Point{4, 3}},
                        Case{{-4, -4, 3, 2}, false, Point{2, 1}}, Case{{0, 0, 2, 6}, false, std::nullopt},
                        Case{{8, 0, 9, 6}, false, std::nullopt}, Case{{0, 6, 8, 9}, true, std::nullopt}}) {
    EXPECT_EQ(FindColour(bitmap, kInk, c.rect, c.fromBottom), c.found)
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom << " " << c.fromBottom;
  }
  EXPECT_FALSE(FindColour(Bitmap{}, kInk, {0, 0, 8, 6}, false));
}

TEST(FindColour, ToleranceAppliesToDirectPicturesOnly) {
  Bitmap direct = Filled(3, 1, Rgb(110, 201, 18), 32);
  EXPECT_FALSE(FindColour(direct, kInk, {0, 0, 3, 1}, false));
  EXPECT_EQ(FindColour(direct, kInk, {0, 0, 3, 1}, false, 2), (Point{0, 0}));

  Bitmap paletted = Bitmap::Create(3, 2, 8);
  // Entry 1 is 2 off in red, well within the 35 asked for below, yet only the exact entry 2 is
  // found: a palette search ignores the tolerance.
  paletted.Palette()[1] = {18, 201, 110, 0};
  paletted.Palette()[2] = {18, 201, 108, 0};
  paletted.TopRow(0)[0] = 1;
  paletted.TopRow(1)[2] = 2;
  EXPECT_EQ(FindColour(paletted, kInk, {0, 0, 3, 2}, false, 35), (Point{2, 1}));
}

TEST(IsolateColour, LeavesExactlyTheInkOnTheBackground) {
  Bitmap input = Filled(5, 3, Rgb(30, 40, 50), 32);
  Paint(input, 1, 0, Rgb(108 + 60, 201 - 60, 18));  // at the tolerance
  Paint(input, 3, 2, Rgb(108, 201, 18 + 61));       // just beyond
  Bitmap out;
  // The pixel at the tolerance comes out as the ink itself, not as its own (168, 141, 18), and the
  // 32-bit input gives a 24-bit result.
  EXPECT_TRUE(IsolateColour(input, kInk, 0, 60, out));
  ASSERT_TRUE(out);
  EXPECT_EQ(out.BitsPerPixel(), 24);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(ColourAt(out, x, y), (x == 1 && y == 0) ? kInk : 0) << x << "," << y;
  }
}

TEST(IsolateColour, NothingMatchedStillGivesAnAllBackgroundPicture) {
  const Bitmap input = Filled(4, 2, Rgb(30, 40, 50));
  Bitmap out = Filled(1, 1, kInk);  // whatever was there goes
  // The return value tells whether anything matched, not whether there is a picture: out is valid
  // here despite the false.
  EXPECT_FALSE(IsolateColour(input, kInk, Rgb(1, 2, 3), 60, out));
  ASSERT_TRUE(out);
  EXPECT_EQ(out.Width(), 4);
  EXPECT_EQ(out.Height(), 2);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(ColourAt(out, x, y), Rgb(1, 2, 3));
  }
}

TEST(IsolateColour, ReplacesTheInputWhenItIsAlsoTheOutput) {
  Bitmap picture = Filled(3, 3, kInk);
  Paint(picture, 0, 0, Rgb(9, 9, 9));
  // Input and output are the same object, so the result must not replace the picture before its
  // pixels have been read.
  EXPECT_TRUE(IsolateColour(picture, kInk, 0, 0, picture));
  EXPECT_EQ(ColourAt(picture, 0, 0), Colour{0});
  EXPECT_EQ(ColourAt(picture, 2, 2), kInk);

  Bitmap empty;
  EXPECT_FALSE(IsolateColour(empty, kInk, 0, 0, empty));
  EXPECT_FALSE(empty);
}

TEST(IsolateColour, PalettePicturesTakeTheNearestEntries) {
  Bitmap input = Bitmap::Create(2, 1, 8);
  input.Palette()[0] = {200, 200, 200, 0};
  input.Palette()[1] = {18, 201, 108, 0};
  input.Palette()[2] = {0, 0, 0, 0};
  input.TopRow(0)[1] = 1;
  Bitmap out;
  EXPECT_TRUE(IsolateColour(input, kInk, 0, 0, out));
  ASSERT_TRUE(out);
  EXPECT_EQ(out.BitsPerPixel(), 8);
  // The grey pixel misses the ink and takes entry 2, the palette's closest to the black
  // background. The picture keeps its 8 bits and no new entry is added.
  EXPECT_EQ(out.TopRow(0)[0], 2);
  EXPECT_EQ(out.TopRow(0)[1], 1);
}

}  // namespace
}  // namespace zephyrin
