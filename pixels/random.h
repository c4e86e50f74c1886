#pragma once
// The program's one random generator: values 0..32767, like the C runtime's rand. Seeded once
// with the time at start-up; tests seed it to make random points and delays repeatable.
#include <cstdint>

namespace zephyrin {

class Random {
 public:
  static constexpr int32_t kMax = 32767;

  explicit Random(uint32_t seed = 1) : state_(seed) {}

  void Seed(uint32_t seed) { state_ = seed; }

  int32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int32_t>((state_ >> 16) & kMax);
  }

 private:
  uint32_t state_;
};

}  // namespace zephyrin
