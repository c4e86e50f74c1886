#include "pixels/register_row_map.h"

#include <algorithm>
#include <cstring>

namespace zephyrin {

bool RegisterRowMap::ShufflesAvailable() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

void RegisterRowMap::Assign(const HashRegisterMap::Columns& images) {
  if (!shuffles_) {
    sliced_.Assign(images);
    return;
  }
  for (size_t nibble = 0; nibble < 8; ++nibble) {  // nibble = 2 k + h
    std::array<uint32_t, 16> image{};
    for (size_t bit = 0; bit < 4; ++bit) {
      const size_t half = size_t{1} << bit;
      for (size_t n = 0; n < half; ++n) image[half + n] = image[n] ^ images[4 * nibble + bit];
    }
    for (size_t j = 0; j < 4; ++j) {
      uint8_t* table = shuffleTables_.data() + 32 * (4 * nibble + j);
      for (size_t n = 0; n < 16; ++n) table[n] = static_cast<uint8_t>(image[n] >> (8 * j));
      std::memcpy(table + 16, table, 16);
    }
  }
}

void RegisterRowMap::Apply(const uint32_t* in, uint32_t* out, size_t count) const {
  if (!shuffles_) {
    for (size_t i = 0; i < count; ++i) out[i] = sliced_(in[i]);
    return;
  }
  const size_t done = ApplyShuffleTables(shuffleTables_, in, out, count);
  if (done == count) return;
  std::array<uint32_t, 32> tail{};
  std::copy(in + done, in + count, tail.begin());
  ApplyShuffleTables(shuffleTables_, tail.data(), tail.data(), tail.size());
  std::copy(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(count - done), out + done);
}

}  // namespace zephyrin
