#pragma once
// The per-channel colour test shared by the searches and counts: a pixel is within tolerance t
// of a colour when each of its blue, green and red lies in [channel - t, channel + t], both ends
// included and not clamped to 0..255. A negative tolerance matches nothing.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

constexpr bool ChannelWithin(int a, int b, int tolerance) { return a - b <= tolerance && b - a <= tolerance; }

// `bgr` points at a pixel's blue, green and red bytes.
constexpr bool WithinTolerance(const uint8_t* bgr, Colour colour, int tolerance) {
  return ChannelWithin(bgr[0], BlueOf(colour), tolerance) && ChannelWithin(bgr[1], GreenOf(colour), tolerance) &&
         ChannelWithin(bgr[2], RedOf(colour), tolerance);
}

constexpr bool WithinTolerance(const RgbQuad& pixel, Colour colour, int tolerance) {
  const uint8_t bgr[3] = {pixel.blue, pixel.green, pixel.red};
  return WithinTolerance(bgr, colour, tolerance);
}

}  // namespace zephyrin
