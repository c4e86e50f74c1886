#pragma once
// Small pictures for the pixel tests: build owned bitmaps and set or read their pixels with
// top-left coordinates, independently of the code under test.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin::pixel_test {

inline uint8_t* PixelAt(Bitmap& bitmap, int32_t x, int32_t y) {
  return bitmap.TopRow(y) + static_cast<size_t>(x) * (bitmap.BitsPerPixel() / 8);
}

inline void Paint(Bitmap& bitmap, int32_t x, int32_t y, Colour colour) {
  uint8_t* pixel = PixelAt(bitmap, x, y);
  pixel[0] = BlueOf(colour);
  pixel[1] = GreenOf(colour);
  pixel[2] = RedOf(colour);
  if (bitmap.BitsPerPixel() == 32) pixel[3] = 0x5A;  // the unused byte never matters
}

inline Colour ColourAt(const Bitmap& bitmap, int32_t x, int32_t y) {
  const uint8_t* pixel = bitmap.TopRow(y) + static_cast<size_t>(x) * (bitmap.BitsPerPixel() / 8);
  return Rgb(pixel[2], pixel[1], pixel[0]);
}

// A 24- or 32-bit picture whose every pixel has its own colour (no two alike within the sizes
// used here), so a wrong offset anywhere shows.
inline Bitmap Gradient(int32_t width, int32_t height, uint16_t bitsPerPixel = 24) {
  Bitmap bitmap = Bitmap::Create(width, height, bitsPerPixel);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      Paint(bitmap, x, y, Rgb(static_cast<uint8_t>(x * 7 + 1), static_cast<uint8_t>(y * 11 + 2),
                              static_cast<uint8_t>(x * 3 + y * 5 + 3)));
    }
  }
  return bitmap;
}

inline Bitmap Filled(int32_t width, int32_t height, Colour colour, uint16_t bitsPerPixel = 24) {
  Bitmap bitmap = Bitmap::Create(width, height, bitsPerPixel);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) Paint(bitmap, x, y, colour);
  }
  return bitmap;
}

}  // namespace zephyrin::pixel_test
