/*
 * Chooses between the shuffle kernel and the byte tables by the flag fixed at construction, so
 * Assign fills just the tables that Apply will read.
 */
#include "pixels/register_row_map.h"

#include <algorithm>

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
  BuildShuffleTables(images, shuffleTables_);
}

void RegisterRowMap::Apply(const uint32_t* in, uint32_t* out, size_t count) const {
  if (!shuffles_) {
    for (size_t i = 0; i < count; ++i) out[i] = sliced_(in[i]);
    return;
  }
  const size_t done = ApplyShuffleTables(shuffleTables_, in, out, count);
  if (done == count) return;
  // The kernel takes whole groups of 32: of 70 registers it maps 64, and the last 6 pass through
  // this zero-padded group.
  std::array<uint32_t, 32> tail{};
  std::copy(in + done, in + count, tail.begin());
  ApplyShuffleTables(shuffleTables_, tail.data(), tail.data(), tail.size());
  std::copy(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(count - done), out + done);
}

}  // namespace zephyrin
