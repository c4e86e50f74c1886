#include "pixels/text_recog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "tests/pixels/screen_fakes.h"
#include "tests/pixels/test_pictures.h"
#include "tests/recognition/score_digits.h"

namespace zephyrin {
namespace {

using hash_test::Blot;
using hash_test::DigitFont;

constexpr WindowHandle kGame = 7;
constexpr Rect kGameRect{20, 10, 520, 460};
constexpr Point kAnchor{200, 300};
constexpr Colour kPaper = Rgb(30, 40, 120);  // far from the ink

// Something drawn in a digit field: a digit (or the blot, -1) at a column and row of the field.
struct Mark {
  int digit;
  int32_t column;
  int32_t row = 0;
};

class TextRecogTest : public ::testing::Test {
 protected:
  TextRecogTest() {
    desktop.screen = pixel_test::Filled(600, 500, kPaper);
    desktop.Add(kGame, kGameRect);
  }

  void Draw(const std::vector<Mark>& marks, const DigitLayout& layout = kGameOverLayout,
            Colour ink = kScoreInk) {
    for (const Mark& mark : marks) {
      const Point at{kGameRect.left + kAnchor.x + layout.field.left + mark.column,
                     kGameRect.top + kAnchor.y + layout.field.top + mark.row};
      hash_test::DrawGlyph(desktop.screen, at, mark.digit < 0 ? Blot() : DigitFont()[mark.digit], ink);
    }
  }

  int32_t Read(const DigitLayout& layout = kGameOverLayout) {
    capture.SnapshotWindow(kGame);
    TextRecog reader(capture);
    reader.Attach(kGame, kAnchor.x, kAnchor.y);
    return reader.ReadNumber(layout);
  }

  pixel_test::ScreenDesktop desktop;
  pixel_test::ResourceTable resources;
  ScreenCapture capture{desktop, resources};
};

// Both values of every digit, written out from the game's glyphs as documented, not from the table:
// a value no other test draws (the second picture of a digit is rarely on screen) shows here.
TEST(GlyphFontTest, EachDigitHasTheGamesTwoPictures) {
  constexpr std::array<std::array<uint32_t, 2>, 10> kExpected{{
      {0x0952EEDC, 0x20F9E1AB}, {0x494734AD, 0x0F0DA2C2}, {0x8BD767F9, 0x3170A733}, {0x3F41AC3F, 0x2FE4D3BF},
      {0x7FA4E805, 0x272DAD34}, {0xD6D3E288, 0x285FC6AD}, {0xA0192D0C, 0x8093E7D3}, {0x568AED72, 0x3A84F7ED},
      {0x45790DE2, 0x5C9E7F3F}, {0xB56FA774, 0x4AB7D5AF},
  }};
  for (size_t digit = 0; digit < kExpected.size(); ++digit) {
    EXPECT_EQ(kGlyphHashTable[digit], kExpected[digit]) << "digit " << digit;
  }
}

TEST(GlyphFontTest, BlotIsNoDigit) {
  const uint32_t hash = HashBitmap(hash_test::GlyphPicture(Blot(), kScoreInk));
  for (const auto& values : kGlyphHashTable) {
    EXPECT_NE(values[0], hash);
    EXPECT_NE(values[1], hash);
  }
}

TEST_F(TextRecogTest, ReadsTheDigitsBetweenBlankColumns) {
  // The field is 60 x 15 pixels; columns 0..58 and rows 0..13 are scanned.
  struct Case {
    std::string name;
    std::vector<Mark> marks;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, 0},
      {"three digits", {{1, 1}, {2, 7}, {5, 13}}, 125},
      {"unknown middle glyph", {{1, 1}, {-1, 7}, {5, 13}}, 15},
      {"single blank column between", {{1, 1}, {2, 6}}, 12},
      {"wide gaps and different heights", {{4, 3, 0}, {0, 12, 2}, {9, 30, 1}}, 409},
      {"ink from column 0 is passed over", {{7, 0}, {4, 6}}, 4},
      {"glyph touching the last scanned column ends the reading", {{3, 1}, {8, 55}}, 3},
      {"blank last scanned column", {{6, 1}, {8, 54}}, 68},
      {"every digit",
       {{0, 1}, {1, 6}, {2, 11}, {3, 16}, {4, 21}, {5, 26}, {6, 31}, {7, 36}, {8, 41}},
       12345678},
      {"nine", {{9, 1}}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.screen = pixel_test::Filled(600, 500, kPaper);
    Draw(c.marks);
    EXPECT_EQ(Read(), c.expected);
  }
}

TEST_F(TextRecogTest, InkEverywhereOrPastTheWindowsEdgeIsNoDigit) {
  // "125" in the field's columns 1 to 15 and rows 1 to 12; on the screen the field spans x 141 to 200
  // and y 70 to 84. The snapshot holds the window and one column and row more; past that it is black.
  struct Case {
    std::string name;
    int32_t right;   // the window's right and bottom edge on the screen
    int32_t bottom;
    bool allInk;
    int32_t expected;
  };
  for (const Case& c : {Case{"every pixel ink", kGameRect.right, kGameRect.bottom, true, 0},
                        Case{"window ends above the field", kGameRect.right, 69, false, 0},
                        Case{"window ends left of the field", 140, kGameRect.bottom, false, 0},
                        Case{"window ends inside the digits' rows", kGameRect.right, 75, false, 0},
                        Case{"window ends inside the last digit", 155, kGameRect.bottom, false, 12},
                        Case{"window ends with the last digit", 157, kGameRect.bottom, false, 125}}) {
    SCOPED_TRACE(c.name);
    desktop.screen = pixel_test::Filled(600, 500, kPaper);
    desktop.Add(kGame, {kGameRect.left, kGameRect.top, c.right, c.bottom});
    Draw({{1, 1}, {2, 7}, {5, 13}});
    if (c.allInk) {
      for (int32_t y = 70; y <= 84; ++y) {
        for (int32_t x = 141; x <= 200; ++x) pixel_test::Paint(desktop.screen, x, y, kScoreInk);
      }
    }
    EXPECT_EQ(Read(), c.expected);
  }
}

TEST_F(TextRecogTest, InkWithinTheToleranceCounts) {
  Draw({{2, 1}, {7, 6}}, kGameOverLayout, Rgb(108 - 60, 201 + 54, 18 + 60));
  EXPECT_EQ(Read(), 27);
  Draw({{5, 11}}, kGameOverLayout, Rgb(108 - 61, 201, 18));  // one channel off by 61: not ink
  EXPECT_EQ(Read(), 27);
}

TEST_F(TextRecogTest, EachLayoutReadsItsOwnField) {
  Draw({{4, 1}, {0, 6}}, kRoundEndLayout);
  EXPECT_EQ(Read(kRoundEndLayout), 40);
  desktop.screen = pixel_test::Filled(600, 500, kPaper);
  Draw({{7, 20}}, kGameOverLayout);
  EXPECT_EQ(Read(kGameOverLayout), 7);
}

TEST_F(TextRecogTest, NumbersTooLongForThirtyTwoBitsSaturate) {
  const auto digits = [](const std::string& text) {
    std::vector<Mark> marks;
    for (size_t i = 0; i < text.size(); ++i)
      marks.push_back({text[i] - '0', static_cast<int32_t>(1 + 5 * i)});
    return marks;
  };
  struct Case {
    std::string text;
    int32_t expected;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (const Case& c : {Case{"2147483647", kMax}, Case{"2147483648", kMax}, Case{"9999999999", kMax},
                        Case{"1000000000", 1000000000}}) {
    SCOPED_TRACE(c.text);
    desktop.screen = pixel_test::Filled(600, 500, kPaper);
    Draw(digits(c.text));
    EXPECT_EQ(Read(), c.expected);
  }
}

TEST(RecogniseGlyphTest, NeedsInk) {
  EXPECT_EQ(TextRecog::RecogniseGlyph(Bitmap{}, kGameOverLayout), -1);
  EXPECT_EQ(TextRecog::RecogniseGlyph(pixel_test::Filled(6, 12, kPaper), kGameOverLayout), -1);
  EXPECT_EQ(TextRecog::RecogniseGlyph(hash_test::GlyphPicture(DigitFont()[3], kScoreInk), kGameOverLayout),
            3);
}

}  // namespace
}  // namespace zephyrin
