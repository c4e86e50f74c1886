#pragma once
// The glyphs of the built-in pixel font: printable ASCII on a grid 5 cells wide and 8 high.
#include <cstdint>

namespace zephyrin {

inline constexpr int kGlyphCells = 5;      // widest glyph
inline constexpr int kGlyphCapHeight = 7;  // capitals and digits: rows 0 to 6
inline constexpr int kGlyphRows = 8;       // row 7 holds the descenders

struct Glyph {
  uint8_t rows[kGlyphRows] = {};  // bit c of row r is the cell in column c (0 = left)
  int width = 0;                  // columns used, blank columns at either side trimmed

  bool Ink(int column, int row) const {
    return column >= 0 && column < width && row >= 0 && row < kGlyphRows && (rows[row] >> column) & 1;
  }
};

// The glyph of a character; anything outside printable ASCII shows as '?'.
const Glyph& GlyphFor(char character);

}  // namespace zephyrin
