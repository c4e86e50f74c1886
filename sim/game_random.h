#pragma once
// The game's random stream: splitmix64, so a seed gives the same game on every compiler and
// platform (the standard distributions are not portable).
#include <cstdint>

namespace zephyrin {

class GameRandom {
 public:
  explicit GameRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 .. bound - 1 (0 for a bound of 0 or less).
  int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
  // low .. high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // True with the given chance in percent.
  bool Percent(int chance) { return Below(100) < chance; }
  // 0.0 <= value < 1.0.
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  uint64_t state_;
};

}  // namespace zephyrin
