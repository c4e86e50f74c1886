#pragma once
// Pictures that hash to given PixelHash values, for tests of the probes and the digit reader,
// made with the reference game's GF(2) solver: least significant bits of a region's channel bytes
// flipped (an invisible change), or the cells of a glyph chosen to be inked.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "sim/digit_glyphs.h"
#include "sim/hash_forcer.h"
#include "sim/xor_basis.h"

namespace zephyrin::hash_test {

constexpr bool Inside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Makes the inclusive `region` of a 24-bit picture hash to `target`, flipping bits only inside
// `area`.
inline bool ForceRegionHash(Bitmap& picture, const Rect& region, uint32_t target, const Rect& area) {
  HashForcer forcer;
  return forcer.Force(picture, region, target, [area](int32_t x, int32_t y) {
    return Inside(area, x, y) ? FlipUse::kPreferred : FlipUse::kNever;
  });
}

inline bool ForceRegionHash(Bitmap& picture, const Rect& region, uint32_t target) {
  return ForceRegionHash(picture, region, target, region);
}

inline void SetInk(DigitGlyph& glyph, int x, int y, bool inked) {
  const uint8_t bit = static_cast<uint8_t>(1u << x);
  uint8_t& row = glyph.rows[static_cast<size_t>(y)];
  row = inked ? static_cast<uint8_t>(row | bit) : static_cast<uint8_t>(row & ~bit);
}

// A `width` x `height` glyph whose isolated picture hashes to `target`: its top and bottom rows
// inked whole (so both hold ink and no column is blank), the cells between chosen by the solver.
inline std::optional<DigitGlyph> SolveGlyph(uint32_t target, int width, int height) {
  DigitGlyph glyph;
  glyph.width = width;
  glyph.height = height;
  for (int x = 0; x < width; ++x) {
    SetInk(glyph, x, 0, true);
    SetInk(glyph, x, height - 1, true);
  }
  const uint32_t base = IsolatedGlyphHash(glyph);
  XorBasis basis;
  std::vector<Point> taken;
  for (int y = 1; y + 1 < height && !basis.Full(); ++y) {
    for (int x = 0; x < width && !basis.Full(); ++x) {
      DigitGlyph inked = glyph;
      SetInk(inked, x, y, true);
      if (basis.Add(IsolatedGlyphHash(inked) ^ base)) taken.push_back({x, y});
    }
  }
  const std::optional<uint32_t> recipe = basis.Express(base ^ target);
  if (!recipe) return std::nullopt;
  for (size_t i = 0; i < taken.size(); ++i) {
    if (*recipe >> i & 1) SetInk(glyph, taken[i].x, taken[i].y, true);
  }
  return glyph;
}

// Paints the glyph's ink with its top-left cell at `at` (top-left coordinates, 24 or 32 bits).
inline void DrawGlyph(Bitmap& picture, Point at, const DigitGlyph& glyph, Colour ink) {
  const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.Inked(x, y)) continue;
      uint8_t* pixel = picture.TopRow(at.y + y) + (at.x + x) * bytesPerPixel;
      pixel[0] = BlueOf(ink);
      pixel[1] = GreenOf(ink);
      pixel[2] = RedOf(ink);
    }
  }
}

// The glyph as the digit reader hashes it: one blank column each side, its rows, ink on black.
inline Bitmap GlyphPicture(const DigitGlyph& glyph, Colour ink) {
  Bitmap picture = Bitmap::Create(glyph.width + 2, glyph.height, 24);
  DrawGlyph(picture, {1, 0}, glyph, ink);
  return picture;
}

}  // namespace zephyrin::hash_test
