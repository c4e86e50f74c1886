#pragma once
// How PixelHash answers a change of its input. Every step of the hash is affine over GF(2), so
// XORing a value into one byte of a fixed-length input XORs the final hash with a value that
// depends only on the length, the byte's index and the value, never on the other bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zephyrin {

// The change of the hash of a `length`-byte input when byte `index` is XORed with `value`.
uint32_t HashEffect(size_t length, size_t index, uint8_t value);

// The change for flipping the least significant bit of each byte, by index.
std::vector<uint32_t> LowBitEffects(size_t length);

}  // namespace zephyrin
