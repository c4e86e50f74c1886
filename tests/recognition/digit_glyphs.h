#pragma once
// Digit glyphs that the digit reader recognises: solved so that each digit's picture hashes to
// one of its table values (odd digits the second), 4 x 12 pixels each.
#include <array>
#include <string>
#include <vector>

#include "pixels/text_recog.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin::hash_test {

inline constexpr int32_t kGlyphWidth = 4;
inline constexpr int32_t kGlyphHeight = 12;

inline const std::array<Glyph, 10>& DigitFont() {
  static const std::array<Glyph, 10> font = [] {
    std::array<Glyph, 10> glyphs;
    for (size_t d = 0; d < glyphs.size(); ++d) {
      glyphs[d] = SolveGlyph(kGlyphHashTable[d][d % 2], kGlyphWidth, kGlyphHeight, kDigitInk).value();
    }
    return glyphs;
  }();
  return font;
}

// A glyph of the right shape that is no digit.
inline Glyph Blot() {
  return Glyph{kGlyphWidth, kGlyphHeight, std::vector<bool>(kGlyphWidth * kGlyphHeight, true)};
}

// Draws a number's digits into a layout's field for the anchor, one blank column apart, starting
// at field column 1.
inline void DrawNumber(Bitmap& picture, Point anchor, const DigitLayout& layout, const std::string& digits,
                       Colour ink = kDigitInk) {
  for (size_t i = 0; i < digits.size(); ++i) {
    const Point at{anchor.x + layout.field.left + 1 + static_cast<int32_t>(i) * (kGlyphWidth + 1),
                   anchor.y + layout.field.top + 1};
    DrawGlyph(picture, at, DigitFont()[static_cast<size_t>(digits[i] - '0')], ink);
  }
}

}  // namespace zephyrin::hash_test
