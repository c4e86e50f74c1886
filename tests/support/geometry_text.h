#pragma once
// Points and rectangles as text, for comparisons whose failures should read plainly.
#include <string>

#include "platform/geometry.h"

namespace zephyrin::testing {

inline std::string Text(const Point& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
inline std::string Text(const Rect& r) { return Text(Point{r.left, r.top}) + "-" + Text(Point{r.right, r.bottom}); }

}  // namespace zephyrin::testing
