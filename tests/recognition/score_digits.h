#pragma once
// Digit glyphs that the digit reader recognises, 4 x 12 pixels each: narrow enough for ten digits
// in a score field. Each digit's picture hashes to one of its table values (odd digits the second).
#include <array>
#include <string>

#include "pixels/text_recog.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin::hash_test {

inline constexpr int kGlyphWidth = 4;
inline constexpr int kGlyphHeight = 12;

inline const std::array<DigitGlyph, 10>& DigitFont() {
  static const std::array<DigitGlyph, 10> font = [] {
    std::array<DigitGlyph, 10> glyphs;
    for (size_t d = 0; d < glyphs.size(); ++d) {
      glyphs[d] = SolveGlyph(kGlyphHashTable[d][d % 2], kGlyphWidth, kGlyphHeight).value();
    }
    return glyphs;
  }();
  return font;
}

// A glyph of the right shape that is no digit: every cell inked.
inline DigitGlyph Blot() {
  DigitGlyph glyph;
  glyph.width = kGlyphWidth;
  glyph.height = kGlyphHeight;
  for (int y = 0; y < kGlyphHeight; ++y) glyph.rows[static_cast<size_t>(y)] = (1u << kGlyphWidth) - 1;
  return glyph;
}

// Draws a number's digits into a layout's field for the anchor, one blank column apart, starting
// at field column 1, row 1.
inline void DrawNumber(Bitmap& picture, Point anchor, const DigitLayout& layout, const std::string& digits,
                       Colour ink = kScoreInk) {
  for (size_t i = 0; i < digits.size(); ++i) {
    const Point at{anchor.x + layout.field.left + 1 + static_cast<int32_t>(i) * (kGlyphWidth + 1),
                   anchor.y + layout.field.top + 1};
    DrawGlyph(picture, at, DigitFont()[static_cast<size_t>(digits[i] - '0')], ink);
  }
}

}  // namespace zephyrin::hash_test
