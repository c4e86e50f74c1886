#pragma once
// Small colour arithmetic on 0x00BBGGRR colours, shared by every picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

// a + (b - a) * t per channel, rounded; t is clamped to 0..1.
inline Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
  };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)), channel(BlueOf(a), BlueOf(b)));
}

inline Colour Lighten(Colour c, double t) { return Mix(c, Rgb(255, 255, 255), t); }
inline Colour Darken(Colour c, double t) { return Mix(c, Rgb(0, 0, 0), t); }

// The grey of the same brightness (Rec. 601 weights).
inline Colour Grey(Colour c) {
  const auto y = static_cast<uint8_t>(std::lround(0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c)));
  return Rgb(y, y, y);
}

}  // namespace zephyrin
