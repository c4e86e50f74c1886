#pragma once
// Rectangle helpers of the simulated desktop; right and bottom are exclusive throughout.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/geometry.h"

namespace zephyrin::sim_rect {

inline bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
// The rectangle of that size at (left, top); an edge beyond the coordinate range stops at its end
// (captures far off every monitor show nothing either way).
inline Rect FromSize(int32_t left, int32_t top, int32_t width, int32_t height) {
  const auto end = [](int32_t start, int32_t extent) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{start} + extent, std::numeric_limits<int32_t>::max()));
  };
  return {left, top, end(left, width), end(top, height)};
}
inline Rect Offset(const Rect& r, int32_t dx, int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace zephyrin::sim_rect
