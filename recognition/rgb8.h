#pragma once
// A pixel's colour as the marker learning reads it, and the tests on it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/bitmap.h"

namespace zephyrin {

struct Rgb8 {
  int r = 0;
  int g = 0;
  int b = 0;
  int Sum() const { return r + g + b; }
  int Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  friend auto operator<=>(const Rgb8&, const Rgb8&) = default;
};

// The pixel of a 24- or 32-bit picture, at picture coordinates.
inline Rgb8 PixelAt(const Bitmap& picture, int32_t x, int32_t y) {
  const uint8_t* p = picture.TopRow(y) + static_cast<size_t>(x) * (picture.BitsPerPixel() / 8);
  return {p[2], p[1], p[0]};
}

inline bool Near(const Rgb8& a, const Rgb8& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace zephyrin
