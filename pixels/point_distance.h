#pragma once
// Comparing and measuring points.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

inline bool SamePoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return x1 == x2 && y1 == y2; }

// Euclidean distance, rounded to single precision; the squares are summed exactly.
float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
inline float Distance(Point a, Point b) { return Distance(a.x, a.y, b.x, b.y); }

}  // namespace zephyrin
