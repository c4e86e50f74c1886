#pragma once
// Display scale: 96 dots per inch is 100 %. A window on a display of another scale draws its
// 96-dpi sizes multiplied by dpi / 96.
#include <cstdint>

namespace zephyrin {

inline constexpr int32_t kBaseDpi = 96;

// value x dpi / 96, rounded half away from zero (as the platform's MulDiv rounds).
constexpr int32_t DpiScaled(int32_t value, int32_t dpi) {
  const int64_t product = static_cast<int64_t>(value) * dpi;
  const int64_t half = kBaseDpi / 2;
  return static_cast<int32_t>(product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi));
}

// A dpi the program can draw at: what the platform reports, or 96 for nonsense (0, negative).
constexpr int32_t UsableDpi(int32_t dpi) { return dpi > 0 ? dpi : kBaseDpi; }

}  // namespace zephyrin
