#include "sim/hash_effects.h"

#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

// A difference in the register carried over one more byte (the complement cancels out).
constexpr uint32_t Carry(uint32_t difference) {
  return kPixelHashTable[difference & 0xFFu] ^ (difference >> 8);
}

}  // namespace

uint32_t HashEffect(size_t length, size_t index, uint8_t value) {
  if (index >= length) return 0;
  uint32_t difference = kPixelHashTable[value];
  for (size_t k = index + 1; k < length; ++k) difference = Carry(difference);
  return difference;
}

std::vector<uint32_t> LowBitEffects(size_t length) {
  std::vector<uint32_t> effects(length);
  uint32_t difference = kPixelHashTable[1];
  for (size_t k = length; k-- > 0;) {
    effects[k] = difference;
    difference = Carry(difference);
  }
  return effects;
}

}  // namespace zephyrin
