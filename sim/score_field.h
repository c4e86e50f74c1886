#pragma once
// The small green score field of the end screens: a number in the digit glyphs, centred in a
// field of 60 x 15 pixels, one blank column before, between and after the digits.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

inline constexpr int64_t kMaxFieldNumber = 99'999'999;

// Inks the digits of `number` (0 .. kMaxFieldNumber; nothing for others) into the inclusive
// `field` of the 24-bit picture, which the caller has filled with a background far from the ink.
void DrawScoreField(Bitmap& picture, const Rect& field, int64_t number);

}  // namespace zephyrin
