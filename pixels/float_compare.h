#pragma once
// Single-precision comparisons with a tolerance of 0.01: values closer than that count as equal.
// Inline, as the aim's distance walks make many thousands of them per look.
#include <cmath>

namespace zephyrin {

inline bool FloatEqual(float a, float b) { return static_cast<double>(std::fabs(a - b)) < 0.01; }
// Smaller by 0.01 or more.
inline bool FloatLess(float a, float b) { return !FloatEqual(a, b) && a < b; }
// Larger by 0.01 or more.
inline bool FloatGreater(float a, float b) { return !FloatEqual(a, b) && a > b; }
// Larger, or equal within 0.01.
inline bool FloatGreaterOrEqual(float a, float b) { return FloatEqual(a, b) || a > b; }

}  // namespace zephyrin
