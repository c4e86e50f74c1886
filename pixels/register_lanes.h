#pragma once
// Registers four at a time with plain vector arithmetic, so that the XORs and compares of whole
// rows are vectorised at any optimisation level.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zephyrin::lanes {

inline constexpr size_t kLanes = 4;
using Lanes = uint32_t __attribute__((vector_size(4 * kLanes)));

inline Lanes Load(const uint32_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store(uint32_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

inline bool Any(Lanes v) {
  uint32_t any = 0;
  for (size_t i = 0; i < kLanes; ++i) any |= v[i];
  return any != 0;
}

// The count of whole groups of lanes in `count` registers, as registers.
constexpr size_t Whole(size_t count) { return count - count % kLanes; }

}  // namespace zephyrin::lanes
