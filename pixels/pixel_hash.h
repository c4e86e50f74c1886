#pragma once
// PixelHash: the 32-bit value that identifies a 24-bit picture (screen regions, digit glyphs).
//
// It runs the reflected CRC-32 table (polynomial 0xEDB88320) but complements the register after
// every byte and has no final XOR, so it is not the standard CRC-32: over "abc" it is
// 0xA6FFBCB0, over nothing 0xFFFFFFFF. Each step is affine over GF(2) in the register and the
// byte, hence so is the hash of a fixed-length input: flipping a set of input bits XORs the
// hash with the XOR of each bit's own effect, whatever the other bytes are.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace zephyrin {

class CxImage;

// The starting register, and the hash of no bytes (also what failed and palette pictures give).
inline constexpr uint32_t kPixelHashSeed = 0xFFFFFFFFu;

constexpr std::array<uint32_t, 256> MakePixelHashTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    table[n] = c;
  }
  return table;
}
inline constexpr std::array<uint32_t, 256> kPixelHashTable = MakePixelHashTable();

constexpr uint32_t PixelHashStep(uint32_t hash, uint8_t byte) {
  return ~(kPixelHashTable[(hash ^ byte) & 0xFFu] ^ (hash >> 8));
}

// Continues a running hash one byte at a time: the definition.
constexpr uint32_t PixelHashUpdateBytewise(uint32_t hash, std::span<const uint8_t> bytes) {
  for (const uint8_t byte : bytes) hash = PixelHashStep(hash, byte);
  return hash;
}

// The same, sixteen bytes per step at run time (identical results).
uint32_t PixelHashUpdateWide(uint32_t hash, std::span<const uint8_t> bytes);

// Continues a running hash over more bytes: PixelHashUpdate(PixelHash(a), b) == PixelHash(a + b).
constexpr uint32_t PixelHashUpdate(uint32_t hash, std::span<const uint8_t> bytes) {
  if (std::is_constant_evaluated()) return PixelHashUpdateBytewise(hash, bytes);
  return PixelHashUpdateWide(hash, bytes);
}

constexpr uint32_t PixelHash(std::span<const uint8_t> bytes) { return PixelHashUpdate(kPixelHashSeed, bytes); }

// Continues a running hash over `count` zero bytes (black pixels).
uint32_t PixelHashUpdateZeros(uint32_t hash, size_t count);

// The hash of a 24-bit image: its rows from the top of the picture down, 3 x width bytes of
// each (blue, green, red per pixel), padding left out. kPixelHashSeed for palette and empty images.
uint32_t PixelHash(const CxImage& image);

}  // namespace zephyrin
