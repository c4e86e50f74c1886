#pragma once
// Pictures read from a fuzz input, and a plain reading of their pixels, straight from the bytes, for
// the properties to compare with.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "fuzz/support/fuzz_bytes.h"
#include "pixels/cx_image.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// A picture of any depth a bitmap holds (1, 4, 8, 24 or 32 bits), 1 to maxWidth by 1 to maxHeight
// pixels. Input: depth, width, height; for palette depths the number of entries given and those
// entries (blue, green, red; the rest of the palette repeats them, or is a fixed spread when none is
// given); then the stored pixel bytes, padding included.
inline Bitmap ReadPicture(FuzzBytes& in, int32_t maxWidth, int32_t maxHeight) {
  constexpr uint16_t kDepths[] = {1, 4, 8, 24, 32};
  const uint16_t depth = kDepths[in.Byte() % 5];
  const int32_t width = in.Range(1, maxWidth);
  const int32_t height = in.Range(1, maxHeight);
  Bitmap picture = Bitmap::Create(width, height, depth);
  std::vector<RgbQuad>& palette = picture.Palette();
  if (!palette.empty()) {
    const size_t given = in.Byte() % (palette.size() + 1);
    for (size_t i = 0; i < given; ++i) {
      const uint8_t blue = in.Byte();
      const uint8_t green = in.Byte();
      palette[i] = {blue, green, in.Byte(), 0};
    }
    for (size_t i = given; i < palette.size(); ++i) {
      palette[i] = given > 0 ? palette[i % given]
                             : RgbQuad{static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91 + 255),
                                       static_cast<uint8_t>(i * 53 + 7), 0};
    }
  }
  for (size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = in.Byte();
  return picture;
}

// The palette index stored for pixel x of a row.
inline uint32_t IndexIn(const uint8_t* row, int32_t x, uint16_t depth) {
  const size_t bit = static_cast<size_t>(x) * depth;
  const uint32_t byte = row[bit / 8];
  return (byte >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

// Blue, green and red of pixel (x, y), counted from the top-left corner (reserved 0).
inline RgbQuad PixelOf(const Bitmap& picture, int32_t x, int32_t y) {
  const uint8_t* row = picture.TopRow(y);
  const uint16_t depth = picture.BitsPerPixel();
  if (depth == 24 || depth == 32) {
    const uint8_t* pixel = row + static_cast<size_t>(x) * (depth / 8);
    return {pixel[0], pixel[1], pixel[2], 0};
  }
  const uint32_t index = IndexIn(row, x, depth);
  if (index >= picture.Palette().size()) return {};
  const RgbQuad entry = picture.Palette()[index];
  return {entry.blue, entry.green, entry.red, 0};
}

// What a pixel of zero bytes shows in the picture's format: black, or the first palette entry.
inline RgbQuad ZeroPixelOf(const Bitmap& picture) {
  if (picture.BitsPerPixel() > 8 || picture.Palette().empty()) return {};
  const RgbQuad entry = picture.Palette().front();
  return {entry.blue, entry.green, entry.red, 0};
}

// The size of a capture of an inclusive rectangle, when it can be made: not inverted, and no larger
// than an image may be at four bytes a pixel.
struct RectSize {
  int32_t width;
  int32_t height;
};
inline std::optional<RectSize> CapturableSize(const Rect& inclusive) {
  const int64_t width = int64_t{inclusive.right} - inclusive.left + 1;
  const int64_t height = int64_t{inclusive.bottom} - inclusive.top + 1;
  if (width <= 0 || height <= 0 || width > static_cast<int64_t>(kCxImageMaxMemory / 4) / height) return {};
  return RectSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

// Pixel (x, y) of an inclusive rectangle of the picture, from the rectangle's top-left corner; zero
// bytes outside the picture, as a crop holds them there.
inline RgbQuad RegionPixel(const Bitmap& picture, const Rect& inclusive, int32_t x, int32_t y) {
  const int64_t px = int64_t{inclusive.left} + x;
  const int64_t py = int64_t{inclusive.top} + y;
  if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) return ZeroPixelOf(picture);
  return PixelOf(picture, static_cast<int32_t>(px), static_cast<int32_t>(py));
}

inline bool IsDirect(const Bitmap& picture) { return picture.BitsPerPixel() > 8; }

inline RgbQuad QuadOf(Colour colour) { return {BlueOf(colour), GreenOf(colour), RedOf(colour), 0}; }
inline Colour ColourOf(RgbQuad pixel) { return Rgb(pixel.red, pixel.green, pixel.blue); }

// Each channel within `tolerance` of the other's, ends included.
inline bool Near(RgbQuad a, RgbQuad b, int tolerance) {
  const auto within = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  return within(a.blue, b.blue) && within(a.green, b.green) && within(a.red, b.red);
}

// The palette entry nearest a colour: least sum of squared channel differences, the lower index on
// a tie.
inline uint32_t NearestEntry(const std::vector<RgbQuad>& palette, RgbQuad colour) {
  uint32_t best = 0;
  int64_t bestDistance = INT64_MAX;
  for (uint32_t i = 0; i < palette.size(); ++i) {
    const int64_t db = palette[i].blue - colour.blue;
    const int64_t dg = palette[i].green - colour.green;
    const int64_t dr = palette[i].red - colour.red;
    const int64_t distance = db * db + dg * dg + dr * dr;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// A rectangle for pictures up to `side` pixels: mostly about them, now and then far off (see Edge).
inline Rect ReadRect(FuzzBytes& in, int32_t side) {
  Rect rect;
  rect.left = in.Edge(-4, side + 3);
  rect.top = in.Edge(-4, side + 3);
  rect.right = in.Edge(-4, side + 3);
  rect.bottom = in.Edge(-4, side + 3);
  return rect;
}

// A tolerance or threshold: mostly 0 to 249, now and then a negative, a boundary or a huge one.
inline int ReadTolerance(FuzzBytes& in) {
  constexpr int kOdd[] = {-1, -256, 255, 256, 100000, INT32_MAX};
  const uint8_t raw = in.Byte();
  return raw < 250 ? raw : kOdd[raw - 250];
}

}  // namespace zephyrin
