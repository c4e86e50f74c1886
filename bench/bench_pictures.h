#pragma once
// Synthetic game-like pictures for the benchmarks: a sky with orange-framed buttons, and the
// thin orange/yellow slice of a button's left edge that the marker search looks for.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin::bench {

inline void Paint(Bitmap& bitmap, int32_t x, int32_t y, Colour colour) {
  uint8_t* pixel = bitmap.TopRow(y) + static_cast<size_t>(x) * (bitmap.BitsPerPixel() / 8);
  pixel[0] = BlueOf(colour);
  pixel[1] = GreenOf(colour);
  pixel[2] = RedOf(colour);
}

// 7 x 23: an orange band three pixels wide, then yellow shading downwards.
inline Bitmap MarkerPicture() {
  Bitmap marker = Bitmap::Create(7, 23, 24);
  for (int32_t y = 0; y < 23; ++y) {
    for (int32_t x = 0; x < 7; ++x) {
      const Colour colour = x < 3 ? Rgb(255, static_cast<uint8_t>(140 + 3 * x), 0)
                                  : Rgb(255, static_cast<uint8_t>(230 - 2 * y), static_cast<uint8_t>(40 + x));
      Paint(marker, x, y, colour);
    }
  }
  return marker;
}

// A sky gradient (display format, 32 bits) with rows of buttons whose orange frame matches the
// marker's first columns but whose inside does not, so the search does real work. With
// `markerAt` the marker itself is drawn there.
inline Bitmap GameScene(int32_t width, int32_t height, const Bitmap* marker = nullptr, Point markerAt = {}) {
  Bitmap scene = Bitmap::Create(width, height, 32);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      Paint(scene, x, y, Rgb(static_cast<uint8_t>(80 + y % 40), static_cast<uint8_t>(150 + x % 50), 230));
    }
  }
  for (int32_t top = 20; top + 30 < height; top += 60) {
    for (int32_t left = 15; left + 120 < width; left += 160) {
      for (int32_t y = top; y < top + 28; ++y) {
        for (int32_t x = left; x < left + 120; ++x) {
          const bool frame = x < left + 3 || y < top + 2 || y >= top + 26;
          Paint(scene, x, y, frame ? Rgb(255, 141, 0) : Rgb(60, 90, 20));
        }
      }
    }
  }
  if (marker) {
    for (int32_t y = 0; y < marker->Height(); ++y) {
      for (int32_t x = 0; x < marker->Width(); ++x) {
        const uint8_t* pixel = marker->TopRow(y) + 3 * static_cast<size_t>(x);
        Paint(scene, markerAt.x + x, markerAt.y + y, Rgb(pixel[2], pixel[1], pixel[0]));
      }
    }
  }
  return scene;
}

}  // namespace zephyrin::bench
