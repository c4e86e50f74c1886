#include "pixels/pixel_hash.h"

#include <algorithm>

#include "pixels/cx_image.h"

namespace zephyrin {
namespace {

// Slicing by sixteen. Without its complements a step is the reflected CRC-32 step, which is linear
// over GF(2): sixteen of them are one lookup per byte in tables that carry a byte on through the
// steps that follow it. The complements after each byte add a constant, whatever the register and
// the bytes: the hash of sixteen zero bytes from a zero register.
constexpr size_t kSlices = 16;
using SliceTables = std::array<std::array<uint32_t, 256>, kSlices>;

constexpr SliceTables MakeSliceTables() {
  SliceTables tables{};
  tables[0] = kPixelHashTable;
  for (size_t k = 1; k < kSlices; ++k) {
    for (size_t n = 0; n < 256; ++n) {
      const uint32_t previous = tables[k - 1][n];
      tables[k][n] = (previous >> 8) ^ kPixelHashTable[previous & 0xFFu];
    }
  }
  return tables;
}
constexpr SliceTables kSliceTables = MakeSliceTables();

constexpr uint32_t kComplementsOfSlice = [] {
  const std::array<uint8_t, kSlices> zeros{};
  return PixelHashUpdateBytewise(0, zeros);
}();

uint32_t LoadLittleEndian(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
}

constexpr std::array<uint8_t, 1024> kZeros{};

}  // namespace

uint32_t PixelHashUpdateWide(uint32_t hash, std::span<const uint8_t> bytes) {
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  const SliceTables& t = kSliceTables;
  for (; left >= kSlices; left -= kSlices, p += kSlices) {
    const uint32_t a = LoadLittleEndian(p) ^ hash;
    const uint32_t b = LoadLittleEndian(p + 4);
    const uint32_t c = LoadLittleEndian(p + 8);
    const uint32_t d = LoadLittleEndian(p + 12);
    hash = (t[15][a & 0xFFu] ^ t[14][(a >> 8) & 0xFFu] ^ t[13][(a >> 16) & 0xFFu] ^ t[12][a >> 24]) ^
           (t[11][b & 0xFFu] ^ t[10][(b >> 8) & 0xFFu] ^ t[9][(b >> 16) & 0xFFu] ^ t[8][b >> 24]) ^
           (t[7][c & 0xFFu] ^ t[6][(c >> 8) & 0xFFu] ^ t[5][(c >> 16) & 0xFFu] ^ t[4][c >> 24]) ^
           (t[3][d & 0xFFu] ^ t[2][(d >> 8) & 0xFFu] ^ t[1][(d >> 16) & 0xFFu] ^ t[0][d >> 24]) ^ kComplementsOfSlice;
  }
  return PixelHashUpdateBytewise(hash, {p, left});
}

uint32_t PixelHashUpdateZeros(uint32_t hash, size_t count) {
  while (count > 0) {
    const size_t now = std::min(count, kZeros.size());
    hash = PixelHashUpdateWide(hash, {kZeros.data(), now});
    count -= now;
  }
  return hash;
}

uint32_t PixelHash(const CxImage& image) {
  uint32_t hash = kPixelHashSeed;
  if (image.IsPaletted()) return hash;
  const size_t rowBytes = 3 * static_cast<size_t>(image.Width());
  for (int32_t row = image.Height() - 1; row >= 0; --row) hash = PixelHashUpdate(hash, {image.PixelRow(row), rowBytes});
  return hash;
}

}  // namespace zephyrin
