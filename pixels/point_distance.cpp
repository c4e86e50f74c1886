#include "pixels/point_distance.h"

#include <cmath>

namespace zephyrin {

float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // 64 bits: screen-wide differences would overflow a 32-bit sum of squares.
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace zephyrin
