/*
 * Builds three ordering tests on one tolerance check, so for finite values exactly one of less,
 * equal and greater holds.
 */
#include "pixels/float_compare.h"

#include <cmath>

namespace zephyrin {

bool FloatEqual(float a, float b) {
  const float difference = a - b;
  const float magnitude = std::fabs(difference);
  return static_cast<double>(magnitude) < 0.01;
}

bool FloatLess(float a, float b) { return !FloatEqual(a, b) && a < b; }
bool FloatGreater(float a, float b) { return !FloatEqual(a, b) && a > b; }
bool FloatGreaterOrEqual(float a, float b) { return FloatEqual(a, b) || a > b; }

}  // namespace zephyrin
