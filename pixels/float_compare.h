#pragma once
// Single-precision comparisons with a tolerance of 0.01: values closer than that count as equal.
namespace zephyrin {

bool FloatEqual(float a, float b);
bool FloatLess(float a, float b);            // smaller by 0.01 or more
bool FloatGreater(float a, float b);         // larger by 0.01 or more
bool FloatGreaterOrEqual(float a, float b);  // larger, or equal within 0.01

}  // namespace zephyrin
