#include "pixels/hash_register_map.h"

#include "pixels/pixel_hash.h"

namespace zephyrin {

HashRegisterMap HashRegisterMap::Identity() {
  Columns columns{};
  for (size_t i = 0; i < 32; ++i) columns[i] = uint32_t{1} << i;
  return HashRegisterMap(columns);
}

HashRegisterMap HashRegisterMap::Shift(int64_t bytes) {
  Columns columns{};
  for (size_t i = 0; i < 32; ++i) {
    const uint32_t unit = uint32_t{1} << i;
    columns[i] = kPixelHashTable[unit & 0xFFu] ^ (unit >> 8);
  }
  HashRegisterMap step(columns);
  if (bytes < 0) step = *step.Inverse();  // S is invertible: the register's low byte is recoverable
  uint64_t count = bytes < 0 ? static_cast<uint64_t>(-bytes) : static_cast<uint64_t>(bytes);
  HashRegisterMap result = Identity();
  for (; count > 0; count >>= 1) {
    if (count & 1) result = result.After(step);
    step = step.After(step);
  }
  return result;
}

uint32_t HashRegisterMap::operator()(uint32_t v) const {
  uint32_t image = 0;
  for (size_t i = 0; v != 0; ++i, v >>= 1) {
    if (v & 1) image ^= columns_[i];
  }
  return image;
}

HashRegisterMap HashRegisterMap::After(const HashRegisterMap& first) const {
  Columns columns{};
  for (size_t i = 0; i < 32; ++i) columns[i] = (*this)(first.columns_[i]);
  return HashRegisterMap(columns);
}

std::optional<HashRegisterMap> HashRegisterMap::Inverse() const {
  // Gauss-Jordan on the rows of [A | I], a row being one output bit over the 32 inputs.
  std::array<uint64_t, 32> rows{};
  for (size_t bit = 0; bit < 32; ++bit) {
    uint64_t row = uint64_t{1} << (32 + bit);
    for (size_t i = 0; i < 32; ++i) row |= uint64_t{(columns_[i] >> bit) & 1u} << i;
    rows[bit] = row;
  }
  for (size_t pivot = 0; pivot < 32; ++pivot) {
    size_t found = pivot;
    while (found < 32 && !((rows[found] >> pivot) & 1)) ++found;
    if (found == 32) return std::nullopt;
    std::swap(rows[pivot], rows[found]);
    for (size_t other = 0; other < 32; ++other) {
      if (other != pivot && ((rows[other] >> pivot) & 1)) rows[other] ^= rows[pivot];
    }
  }
  // Row `bit` now reads: input bit `bit` = XOR of the output bits set in its upper half.
  Columns columns{};
  for (size_t bit = 0; bit < 32; ++bit) {
    const uint32_t outputs = static_cast<uint32_t>(rows[bit] >> 32);
    for (size_t j = 0; j < 32; ++j) {
      if ((outputs >> j) & 1) columns[j] |= uint32_t{1} << bit;
    }
  }
  return HashRegisterMap(columns);
}

RegisterShiftPowers::RegisterShiftPowers(int64_t step) {
  powers_.reserve(64);
  powers_.push_back(HashRegisterMap::Shift(step));
  while (powers_.size() < 64) powers_.push_back(powers_.back().After(powers_.back()));
}

HashRegisterMap RegisterShiftPowers::Map(uint64_t n) const {
  HashRegisterMap map = HashRegisterMap::Identity();
  for (size_t i = 0; n != 0; ++i, n >>= 1) {
    if (n & 1) map = powers_[i].After(map);
  }
  return map;
}

uint32_t RegisterShiftPowers::operator()(uint64_t n, uint32_t v) const {
  for (size_t i = 0; n != 0; ++i, n >>= 1) {
    if (n & 1) v = powers_[i](v);
  }
  return v;
}

void SlicedRegisterMap::Assign(const HashRegisterMap::Columns& images) {
  // Entry n of a byte's table is the XOR of the images of n's bits: each new top bit doubles the
  // table filled so far.
  for (size_t slice = 0; slice < 4; ++slice) {
    std::array<uint32_t, 256>& table = tables_[slice];
    table[0] = 0;
    for (size_t bit = 0; bit < 8; ++bit) {
      const uint32_t image = images[8 * slice + bit];
      const size_t half = size_t{1} << bit;
      for (size_t n = 0; n < half; ++n) table[half + n] = table[n] ^ image;
    }
  }
}

}  // namespace zephyrin
