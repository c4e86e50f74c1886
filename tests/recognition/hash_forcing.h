#pragma once
// Pictures that hash to given PixelHash values, for tests of the probes and the digit reader.
//
// PixelHash is affine over GF(2) in its input bits, so flipping a set of bits XORs the hash with
// the XOR of each bit's own effect. A small Gaussian elimination picks the set that turns one
// hash into another: least significant bits of a region's channel bytes (an invisible change),
// or which pixels of a glyph are inked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin::hash_test {

// Indices of effects whose XOR is `target`; nothing when the effects do not span it.
inline std::optional<std::vector<size_t>> SolveXor(std::span<const uint32_t> effects, uint32_t target) {
  struct Row {
    uint32_t value = 0;
    std::vector<bool> uses;  // which effects make up the value
  };
  const auto add = [](Row& into, const Row& row) {
    into.value ^= row.value;
    for (size_t k = 0; k < into.uses.size(); ++k) into.uses[k] = into.uses[k] != row.uses[k];
  };
  std::array<std::optional<Row>, 32> pivots;  // by highest bit
  for (size_t i = 0; i < effects.size(); ++i) {
    Row row{effects[i], std::vector<bool>(effects.size())};
    row.uses[i] = true;
    for (int bit = 31; bit >= 0 && row.value != 0; --bit) {
      if (!(row.value >> bit & 1)) continue;
      if (!pivots[bit]) {
        pivots[bit] = std::move(row);
        break;
      }
      add(row, *pivots[bit]);
    }
  }
  Row rest{target, std::vector<bool>(effects.size())};
  for (int bit = 31; bit >= 0; --bit) {
    if (!(rest.value >> bit & 1)) continue;
    if (!pivots[bit]) return std::nullopt;
    add(rest, *pivots[bit]);
  }
  std::vector<size_t> indices;
  for (size_t k = 0; k < rest.uses.size(); ++k) {
    if (rest.uses[k]) indices.push_back(k);
  }
  return indices;
}

// Flips least significant bits of channel bytes of the picture (24 or 32 bits) inside `area` so
// that the inclusive `region` hashes to `target`. `area` lies inside the region and the picture.
inline bool ForceRegionHash(Bitmap& picture, const Rect& region, uint32_t target, const Rect& area) {
  const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
  std::vector<uint8_t*> bytes;
  for (int32_t y = area.top; y <= area.bottom && bytes.size() < 96; ++y) {
    for (int32_t x = area.left; x <= area.right && bytes.size() < 96; ++x) {
      for (size_t c = 0; c < 3; ++c) bytes.push_back(picture.TopRow(y) + x * bytesPerPixel + c);
    }
  }
  const uint32_t base = HashBitmapRegion(picture, region);
  std::vector<uint32_t> effects;
  for (uint8_t* byte : bytes) {
    *byte ^= 1;
    effects.push_back(HashBitmapRegion(picture, region) ^ base);
    *byte ^= 1;
  }
  const std::optional<std::vector<size_t>> flips = SolveXor(effects, base ^ target);
  if (!flips) return false;
  for (const size_t i : *flips) *bytes[i] ^= 1;
  return HashBitmapRegion(picture, region) == target;
}

inline bool ForceRegionHash(Bitmap& picture, const Rect& region, uint32_t target) {
  return ForceRegionHash(picture, region, target, region);
}

// A digit-like glyph: `width` x `height` cells, the top and bottom rows inked whole (so no column
// is blank and both end rows hold ink), the cells between chosen.
struct Glyph {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<bool> ink;  // row by row from the top
  bool At(int32_t x, int32_t y) const { return ink[static_cast<size_t>(y * width + x)]; }
};

// The picture the digit reader hashes for a glyph: one blank column each side, the glyph's rows.
inline Bitmap GlyphPicture(const Glyph& glyph, Colour inkColour) {
  Bitmap picture = Bitmap::Create(glyph.width + 2, glyph.height, 24);
  for (int32_t y = 0; y < glyph.height; ++y) {
    for (int32_t x = 0; x < glyph.width; ++x) {
      if (!glyph.At(x, y)) continue;
      uint8_t* pixel = picture.TopRow(y) + 3 * (x + 1);
      pixel[0] = BlueOf(inkColour);
      pixel[1] = GreenOf(inkColour);
      pixel[2] = RedOf(inkColour);
    }
  }
  return picture;
}

// A glyph whose picture hashes to `target`, or nothing.
inline std::optional<Glyph> SolveGlyph(uint32_t target, int32_t width, int32_t height, Colour inkColour) {
  Glyph glyph{width, height, std::vector<bool>(static_cast<size_t>(width * height))};
  for (int32_t x = 0; x < width; ++x) {
    glyph.ink[static_cast<size_t>(x)] = true;
    glyph.ink[static_cast<size_t>((height - 1) * width + x)] = true;
  }
  const uint32_t base = HashBitmap(GlyphPicture(glyph, inkColour));
  std::vector<uint32_t> effects;
  std::vector<size_t> cells;
  for (int32_t y = 1; y + 1 < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const size_t cell = static_cast<size_t>(y * width + x);
      glyph.ink[cell] = true;
      effects.push_back(HashBitmap(GlyphPicture(glyph, inkColour)) ^ base);
      glyph.ink[cell] = false;
      cells.push_back(cell);
    }
  }
  const std::optional<std::vector<size_t>> chosen = SolveXor(effects, base ^ target);
  if (!chosen) return std::nullopt;
  for (const size_t i : *chosen) glyph.ink[cells[i]] = true;
  return glyph;
}

// Paints the glyph's ink with its top-left cell at `at` (top-left coordinates, 24 or 32 bits).
inline void DrawGlyph(Bitmap& picture, Point at, const Glyph& glyph, Colour inkColour) {
  const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
  for (int32_t y = 0; y < glyph.height; ++y) {
    for (int32_t x = 0; x < glyph.width; ++x) {
      if (!glyph.At(x, y)) continue;
      uint8_t* pixel = picture.TopRow(at.y + y) + (at.x + x) * bytesPerPixel;
      pixel[0] = BlueOf(inkColour);
      pixel[1] = GreenOf(inkColour);
      pixel[2] = RedOf(inkColour);
    }
  }
}

}  // namespace zephyrin::hash_test
