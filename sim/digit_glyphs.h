#pragma once
// The small green digits of the game's score fields.
//
// The game draws its end-of-round and final tokens a second time in a small field, with digits
// whose pixels are chosen so that each digit's isolated picture (one blank column each side, its
// inked rows, ink on black) has the PixelHash the game's font is known by. Each glyph starts from
// a readable digit shape and inks the fewest further pixels that reach its hash, preferring
// pixels next to the stroke. The glyphs keep the shape rules of the field: inked top and bottom
// rows, no blank column inside, at most 6 columns and 14 rows.
#include <array>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

inline constexpr Colour kDigitInk = Rgb(108, 201, 18);
inline constexpr int kMaxGlyphWidth = 6;
inline constexpr int kMaxGlyphHeight = 14;

// The hash of each digit's isolated picture, 0 to 9.
inline constexpr std::array<uint32_t, 10> kDigitGlyphHashes = {
    0x0952EEDC, 0x494734AD, 0x8BD767F9, 0x3F41AC3F, 0x7FA4E805,
    0xD6D3E288, 0xA0192D0C, 0x568AED72, 0x45790DE2, 0xB56FA774,
};

struct DigitGlyph {
  int width = 0;                                // inked columns
  int height = 0;                               // inked rows
  std::array<uint8_t, kMaxGlyphHeight> rows{};  // bit x: column x is inked

  bool Inked(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && (rows[y] >> x & 1); }
};

// The readable shape each glyph starts from.
const std::array<DigitGlyph, 10>& DigitShapes();
// The glyphs as drawn: computed once, the same on every run.
const std::array<DigitGlyph, 10>& DigitGlyphs();

// PixelHash of the glyph's isolated picture.
uint32_t IsolatedGlyphHash(const DigitGlyph& glyph);

}  // namespace zephyrin
