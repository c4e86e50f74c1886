/*
 * Runs one hash register over a rectangle's pixels, top row first and left to right, three bytes a
 * pixel and without row padding. Each row is fed as up to three pieces: black left of the bitmap,
 * the pixels inside it, black to the right. The register returned by one piece starts the next, so
 * their order is part of the result.
 */
#include "pixels/bitmap_hash.h"

#include <algorithm>
#include <optional>

#include "pixels/bitmap_region.h"
#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

// The test comes before the cast to size_t, which would turn a negative count into a huge length.
uint32_t HashBlackPixels(uint32_t hash, int64_t count) {
  return count > 0 ? PixelHashUpdateZeros(hash, 3 * static_cast<size_t>(count)) : hash;
}

// Blue, green and red of `count` 32-bit pixels, gathered a stretch at a time.
uint32_t HashWidePixels(uint32_t hash, const uint8_t* pixel, int32_t count) {
  constexpr int32_t kStretch = 256;
  uint8_t packed[3 * kStretch];
  while (count > 0) {
    const int32_t now = std::min(count, kStretch);
    for (int32_t x = 0; x < now; ++x, pixel += 4) {
      packed[3 * x] = pixel[0];
      packed[3 * x + 1] = pixel[1];
      packed[3 * x + 2] = pixel[2];
    }
    hash = PixelHashUpdate(hash, {packed, 3 * static_cast<size_t>(now)});
    count -= now;
  }
  return hash;
}

}  // namespace

uint32_t HashBitmapRegion(const Bitmap& bitmap, const Rect& inclusive) {
  const std::optional<PixelSize> size = CaptureSize(inclusive);
  if (!bitmap || !size || bitmap.BitsPerPixel() <= 8) return kPixelHashSeed;
  const int32_t bytesPerPixel = bitmap.BitsPerPixel() / 8;
  const ColumnRange columns = ClipColumns(inclusive, bitmap.Width());
  const int32_t inside = columns.end - columns.begin;
  uint32_t hash = kPixelHashSeed;
  for (int32_t row = 0; row < size->height; ++row) {
    const int64_t y = int64_t{inclusive.top} + row;
    // Columns 12 to 14 of a bitmap 10 wide clip to 10 and 10, which would give margins of -2 and 5
    // instead of 3 black pixels, so a row with nothing inside is hashed whole here.
    if (y < 0 || y >= bitmap.Height() || inside == 0) {
      hash = HashBlackPixels(hash, size->width);
      continue;
    }
    hash = HashBlackPixels(hash, int64_t{columns.begin} - inclusive.left);
    const uint8_t* pixel = bitmap.TopRow(static_cast<int32_t>(y)) + static_cast<size_t>(columns.begin) * bytesPerPixel;
    if (bytesPerPixel == 3) {
      hash = PixelHashUpdate(hash, {pixel, 3 * static_cast<size_t>(inside)});
    } else {
      hash = HashWidePixels(hash, pixel, inside);
    }
    hash = HashBlackPixels(hash, int64_t{inclusive.right} + 1 - columns.end);
  }
  return hash;
}

uint32_t HashBitmap(const Bitmap& bitmap) {
  return HashBitmapRegion(bitmap, Rect{0, 0, bitmap.Width() - 1, bitmap.Height() - 1});
}

}  // namespace zephyrin
