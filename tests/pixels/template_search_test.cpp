/*
 * Tests the template search, first with hand-placed markers whose answer can be worked out on
 * paper, then against a plain exhaustive search over random pictures. Candidates go row by row
 * from the top, left to right within a row, and anything outside the haystack counts as black. The
 * result is the template's centre, counted from the corner of the searched area. StraightSearch
 * spells these rules out in code, so a deliberate change to them has to be made there too.
 */
#include "pixels/template_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using pixel_test::Filled;
using pixel_test::Paint;

constexpr Colour kSky = Rgb(90, 160, 230);

// A 3 x 2 marker whose pixels all differ.
Bitmap Marker(uint16_t bits = 24) {
  Bitmap marker = Bitmap::Create(3, 2, bits);
  const Colour colours[2][3] = {{Rgb(255, 150, 0), Rgb(255, 150, 0), Rgb(250, 220, 40)},
                                {Rgb(240, 140, 10), Rgb(255, 230, 60), Rgb(250, 220, 40)}};
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 3; ++x) Paint(marker, x, y, colours[y][x]);
  }
  return marker;
}

void Stamp(Bitmap& target, const Bitmap& picture, int32_t left, int32_t top) {
  // Going through colours lets the two bitmaps differ in depth. Nothing is clipped, so the whole
  // picture has to fit in the target, and a later stamp covers an earlier one.
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) Paint(target, left + x, top + y, pixel_test::ColourAt(picture, x, y));
  }
}

TEST(FindTemplate, TheHigherOccurrenceWinsThenTheLeftOne) {
  const Bitmap marker = Marker();
  struct Case {
    Point first;
    Point second;
    Point centre;  // of the one found
  };
  // In the first case the marker at (8, 1) lies higher than the one at (1, 3) and wins, with
  // centre (8 + 3 / 2, 1 + 2 / 2) = (9, 2). In the second both start in row 2, so the left one is
  // found.
  for (const Case& c : {Case{{1, 3}, {8, 1}, {9, 2}}, Case{{8, 2}, {2, 2}, {3, 3}}, Case{{2, 5}, {6, 4}, {7, 5}}}) {
    Bitmap haystack = Filled(12, 8, kSky, 32);
    Stamp(haystack, marker, c.first.x, c.first.y);
    Stamp(haystack, marker, c.second.x, c.second.y);
    const std::optional<Point> found = FindTemplateInBitmap(haystack, marker, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, c.centre);
  }
}

TEST(FindTemplate, ToleranceIsPerChannelAndInclusive) {
  struct Case {
    int tolerance;
    int channel;  // 0 blue, 1 green, 2 red
    int delta;
    bool found;
  };
  // The signs keep the changed byte from wrapping: its pixel has red 250, and adding 36 would
  // store 286 - 256 = 30. At tolerance -1 even an exact match fails, since a difference of 0 is
  // already above it.
  for (const Case& c : {Case{35, 0, 35, true}, Case{35, 0, 36, false}, Case{35, 1, -35, true},
                        Case{35, 1, -36, false}, Case{35, 2, -35, true}, Case{35, 2, -36, false},
                        Case{0, 2, 0, true}, Case{0, 0, 1, false}, Case{-1, 0, 0, false}}) {
    const Bitmap marker = Marker();
    Bitmap haystack = Filled(10, 6, kSky, 32);
    Stamp(haystack, marker, 5, 3);
    // Only the last pixel compared is changed, so every earlier one has to match first.
    uint8_t* pixel = pixel_test::PixelAt(haystack, 7, 4);
    pixel[c.channel] = static_cast<uint8_t>(pixel[c.channel] + c.delta);
    EXPECT_EQ(FindTemplateInBitmap(haystack, marker, c.tolerance).has_value(), c.found)
        << "tolerance " << c.tolerance << ", channel " << c.channel << ", delta " << c.delta;
  }
}

TEST(FindTemplate, ATemplateLargerThanTheAreaIsNeverFound) {
  const Bitmap marker = Filled(3, 2, kSky);
  const Bitmap haystack = Filled(10, 10, kSky);
  // At tolerance 255 any two colours match, so only the size can rule the template out.
  EXPECT_FALSE(FindTemplateIn(haystack, {0, 0, 1, 9}, marker, 255));  // narrower
  EXPECT_FALSE(FindTemplateIn(haystack, {0, 0, 9, 0}, marker, 255));  // lower
  EXPECT_EQ(FindTemplateIn(haystack, {4, 4, 6, 5}, marker, 0), (Point{1, 1}));
  EXPECT_FALSE(FindTemplateIn(haystack, {4, 4, 3, 5}, marker, 0));
  EXPECT_FALSE(FindTemplateInBitmap(haystack, Bitmap{}, 0));
  EXPECT_FALSE(FindTemplateInBitmap(Bitmap{}, marker, 0));
}

TEST(FindTemplate, ResultIsRelativeToTheAreaAndOutsideIsBlack) {
  const Bitmap marker = Marker(32);
  Bitmap haystack = Filled(20, 10, kSky);
  Stamp(haystack, marker, 11, 6);
  EXPECT_EQ(FindTemplateIn(haystack, {10, 5, 19, 9}, marker, 0), (Point{2, 2}));
  // The marker's last column is at x 13, one past the area's edge. A candidate has to fit in the
  // area entirely, even where the haystack goes on.
  EXPECT_FALSE(FindTemplateIn(haystack, {0, 0, 12, 9}, marker, 0));

  // A black template matches the black beyond the haystack's left edge.
  const Bitmap black = Filled(2, 2, 0);
  EXPECT_EQ(FindTemplateIn(haystack, {-3, 2, 5, 6}, black, 0), (Point{1, 1}));
}

TEST(FindTemplate, PalettePicturesMatchExactlyWhateverTheTolerance) {
  Bitmap haystack = Bitmap::Create(6, 4, 8);
  haystack.Palette()[1] = {40, 220, 250, 0};
  haystack.TopRow(2)[3] = 1;
  haystack.TopRow(2)[4] = 1;
  EXPECT_EQ(FindTemplateInBitmap(haystack, Filled(2, 1, Rgb(250, 220, 40)), 0), (Point{4, 2}));
  EXPECT_FALSE(FindTemplateInBitmap(haystack, Filled(2, 1, Rgb(251, 220, 40)), 35));
}

// The search as written down: every candidate in order, every pixel compared, outside is black.
std::optional<Point> StraightSearch(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance) {
  // Both edges belong to the area. If it is smaller than the needle, the loops below end without a
  // candidate. A needle of no pixels would match the first candidate, so callers pass at least 1 x
  // 1.
  const int32_t width = area.right - area.left + 1;
  const int32_t height = area.bottom - area.top + 1;
  const auto at = [&](int32_t x, int32_t y) {
    const bool inside = x >= 0 && y >= 0 && x < haystack.Width() && y < haystack.Height();
    return inside ? pixel_test::ColourAt(haystack, x, y) : Colour{0};
  };
  const auto near = [tolerance](Colour a, Colour b) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
  };
  for (int32_t top = 0; top + needle.Height() <= height; ++top) {
    for (int32_t left = 0; left + needle.Width() <= width; ++left) {
      bool match = true;
      for (int32_t i = 0; i < needle.Height() && match; ++i) {
        for (int32_t j = 0; j < needle.Width() && match; ++j) {
          match = near(at(area.left + left + j, area.top + top + i), pixel_test::ColourAt(needle, j, i));
        }
      }
      if (match) return Point{left + needle.Width() / 2, top + needle.Height() / 2};
    }
  }
  return std::nullopt;
}

// Random pictures of a few colours, with jittered copies of the needle planted in them, so that
// candidates pass the first pixels tested and fail late, and matches sit at the tolerance's edge.
TEST(FindTemplate, FindsWhatTheStraightSearchFinds) {
  std::mt19937 random(20240603);
  const auto pick = [&](int below) { return static_cast<int32_t>(random() % static_cast<uint32_t>(below)); };
  const Colour base[4] = {Rgb(255, 150, 0), Rgb(250, 214, 64), Rgb(28, 64, 138), Rgb(33, 33, 33)};
  const auto jittered = [&](Colour colour, int by) {
    const auto shift = [&](uint8_t channel) {
      // For by = 20, pick(41) - 20 runs from -20 to 20. The clamp stops 250 + 20 from wrapping
      // round to 14.
      return static_cast<uint8_t>(std::clamp(channel + pick(2 * by + 1) - by, 0, 255));
    };
    return Rgb(shift(RedOf(colour)), shift(GreenOf(colour)), shift(BlueOf(colour)));
  };
  int found = 0;
  for (int round = 0; round < 400; ++round) {
    const uint16_t haystackBits = round % 2 ? 32 : 24;
    // Rounds 0 to 3 already pair the two depths in all four ways.
    const uint16_t needleBits = round % 3 ? 24 : 32;
    Bitmap needle = Bitmap::Create(1 + pick(7), 1 + pick(5), needleBits);
    for (int32_t y = 0; y < needle.Height(); ++y) {
      for (int32_t x = 0; x < needle.Width(); ++x) Paint(needle, x, y, base[pick(2)]);
    }
    Bitmap haystack = Bitmap::Create(8 + pick(70), 6 + pick(20), haystackBits);
    for (int32_t y = 0; y < haystack.Height(); ++y) {
      for (int32_t x = 0; x < haystack.Width(); ++x) Paint(haystack, x, y, jittered(base[pick(4)], 20));
    }
    for (int copies = pick(4); copies > 0; --copies) {
      const int32_t left = pick(haystack.Width());
      const int32_t top = pick(haystack.Height());
      for (int32_t y = 0; y < needle.Height() && top + y < haystack.Height(); ++y) {
        for (int32_t x = 0; x < needle.Width() && left + x < haystack.Width(); ++x) {
          Paint(haystack, left + x, top + y, jittered(pixel_test::ColourAt(needle, x, y), 6));
        }
      }
    }
    // A planted copy strays by up to 6 a channel: tolerances 0, 3 and 5 can miss it, 35 covers it,
    // and 300 accepts any colour, so the first candidate wins. The list lives until the end of
    // this statement, long enough to read one element.
    const int tolerance = std::initializer_list<int>{0, 3, 5, 35, 300}.begin()[pick(5)];
    // About one area in three is shifted at its edges, reaching up to 4 columns or 3 rows outside
    // the picture. It can also shrink below the needle: for a haystack 8 wide, left 4 with right 3
    // gives width 0.
    const Rect area = pick(3) == 0 ? Rect{pick(9) - 4, pick(7) - 3, haystack.Width() - 1 - pick(9) + 4,
                                          haystack.Height() - 1 - pick(7) + 3}
                                   : Rect{0, 0, haystack.Width() - 1, haystack.Height() - 1};
    const std::optional<Point> expected = StraightSearch(haystack, area, needle, tolerance);
    ASSERT_EQ(FindTemplateIn(haystack, area, needle, tolerance), expected)
        << "round " << round << ", tolerance " << tolerance;
    found += expected.has_value();
  }
  // Two searches that both find nothing also agree, so this makes sure that enough rounds had a
  // match to compare.
  EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace zephyrin
