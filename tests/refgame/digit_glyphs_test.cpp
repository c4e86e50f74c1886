/*
 * Checks that the digit glyph table hashes as the game expects, and that numbers drawn into a
 * score field come back unchanged through the reader. The glyph test looks at each digit alone,
 * pixel by pixel, against its plain shape. The field tests then draw whole numbers and read them
 * with ReadNumber, which relies on the column and row rules proved for the single glyphs.
 */
#include "sim/digit_glyphs.h"

#include <gtest/gtest.h>

#include "sim/score_field.h"
#include "tests/refgame/digit_reading.h"

namespace zephyrin {
namespace {

TEST(DigitGlyphs, HashToTheFontAndKeepTheShapeRules) {
  for (size_t d = 0; d < 10; ++d) {
    const DigitGlyph& glyph = DigitGlyphs()[d];
    const DigitGlyph& shape = DigitShapes()[d];
    EXPECT_EQ(IsolatedGlyphHash(glyph), kDigitGlyphHashes[d]) << d;
    ASSERT_LE(glyph.width, kMaxGlyphWidth);
    ASSERT_LE(glyph.height, kMaxGlyphHeight);
    // The reader cuts digits at blank columns and trims them to their inked rows. A gap inside a
    // glyph would split it, and an empty first or last row would change the picture that is
    // hashed.
    bool top = false, bottom = false;
    for (int x = 0; x < glyph.width; ++x) {
      top |= glyph.Inked(x, 0);
      bottom |= glyph.Inked(x, glyph.height - 1);
      bool column = false;
      for (int y = 0; y < glyph.height; ++y) column |= glyph.Inked(x, y);
      EXPECT_TRUE(column) << "digit " << d << " has a blank column " << x;
    }
    EXPECT_TRUE(top && bottom) << d;
    // Readable: the whole digit shape is inked, with a few pixels more.
    int added = 0;
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (shape.Inked(x, y)) {
          EXPECT_TRUE(glyph.Inked(x, y)) << d;
        }
        added += glyph.Inked(x, y) && !shape.Inked(x, y);
      }
    }
    EXPECT_LE(added, 14) << d;
  }
}

TEST(ScoreField, NumbersReadBackDigitByDigit) {
  constexpr Rect kField{30, 12, 89, 26};
  const Colour panel = Rgb(30, 40, 90);
  for (const int64_t number : {0LL, 7LL, 40LL, 125LL, 9041LL, 12345678LL, 99999999LL, 10101010LL}) {
    Bitmap picture = Bitmap::Create(120, 40, 24);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) {
        uint8_t* p = picture.TopRow(y) + x * 3;
        p[0] = BlueOf(panel), p[1] = GreenOf(panel), p[2] = RedOf(panel);
      }
    DrawScoreField(picture, kField, number);
    EXPECT_EQ(refgame_test::ReadNumber(picture, kField), number);
  }
}

TEST(ScoreField, LeavesNumbersItCannotShowBlank) {
  Bitmap picture = Bitmap::Create(80, 20, 24);
  DrawScoreField(picture, {0, 0, 59, 14}, 100'000'000);
  DrawScoreField(picture, {0, 0, 59, 14}, -1);
  EXPECT_EQ(refgame_test::ReadNumber(picture, {0, 0, 59, 14}), 0);
  // ReadNumber also gives 0 for a field without ink, so only this search over the whole picture
  // tells a blank field from a drawn zero.
  EXPECT_FALSE(FindColour(picture, kDigitInk, {0, 0, 80, 20}, false));
}

}  // namespace
}  // namespace zephyrin
