#pragma once
// Reads a number from a score field the way the assistant's digit reader does: isolate the ink,
// cut glyphs at blank columns, trim each to its inked rows, and look its isolated picture's
// PixelHash up in the glyph table. Built only on the pixel functions, apart from the game.
#include <array>
#include <cstdint>

#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/colour_isolation.h"
#include "pixels/colour_search.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin::refgame_test {

inline constexpr Colour kInk = Rgb(108, 201, 18);
inline constexpr int kInkTolerance = 60;

inline constexpr std::array<std::array<uint32_t, 2>, 10> kGlyphHashTable{{
    {0x0952EEDC, 0x20F9E1AB},
    {0x494734AD, 0x0F0DA2C2},
    {0x8BD767F9, 0x3170A733},
    {0x3F41AC3F, 0x2FE4D3BF},
    {0x7FA4E805, 0x272DAD34},
    {0xD6D3E288, 0x285FC6AD},
    {0xA0192D0C, 0x8093E7D3},
    {0x568AED72, 0x3A84F7ED},
    {0x45790DE2, 0x5C9E7F3F},
    {0xB56FA774, 0x4AB7D5AF},
}};

inline int RecogniseGlyph(const Bitmap& capture) {
  Bitmap ink;
  if (!IsolateColour(capture, kInk, 0, kInkTolerance, ink)) return -1;
  const uint32_t hash = HashBitmap(ink);
  for (int digit = 0; digit < 10; ++digit)
    for (const uint32_t value : kGlyphHashTable[static_cast<size_t>(digit)])
      if (value == hash) return digit;
  return -1;
}

// `snapshot` is the window's picture, `field` the inclusive score field in its coordinates.
inline int64_t ReadNumber(const Bitmap& snapshot, const Rect& field) {
  const int32_t w = field.right - field.left;
  const int32_t h = field.bottom - field.top;
  Bitmap ink;
  IsolateColour(CropBitmap(snapshot, field), kInk, 0, kInkTolerance, ink);
  const auto blank = [&](int32_t x) { return !FindColour(ink, kInk, {x, 0, x + 1, h}, false); };
  const auto glyphStart = [&](int32_t from) {
    bool metBlank = false;
    for (int32_t x = from; x < w; ++x) {
      if (!metBlank)
        metBlank = blank(x);
      else if (!blank(x))
        return x - 1;
    }
    return -1;
  };
  const auto glyphEnd = [&](int32_t from) {
    for (int32_t x = from; x < w; ++x)
      if (blank(x)) return x;
    return -1;
  };
  int64_t result = 0;
  for (int32_t start = 0;;) {
    const int32_t f = glyphStart(start);
    if (f < 0) break;
    const int32_t g = glyphEnd(f + 1);
    const auto top = FindColour(ink, kInk, {f, 0, g, h}, false);
    const auto bottom = FindColour(ink, kInk, {f, 0, g, h}, true);
    if (top && bottom) {
      const int digit = RecogniseGlyph(
          CropBitmap(snapshot, {field.left + f, field.top + top->y, field.left + g, field.top + bottom->y}));
      if (digit >= 0) result = result * 10 + digit;
    }
    if (g < 0) break;
    start = g;
  }
  return result;
}

}  // namespace zephyrin::refgame_test
