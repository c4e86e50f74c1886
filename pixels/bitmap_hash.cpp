#include "pixels/bitmap_hash.h"

#include <optional>

#include "pixels/bitmap_region.h"
#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

uint32_t HashBlackPixels(uint32_t hash, int64_t count) {
  for (int64_t i = 0; i < 3 * count; ++i) hash = PixelHashStep(hash, 0);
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
    if (y < 0 || y >= bitmap.Height() || inside == 0) {
      hash = HashBlackPixels(hash, size->width);
      continue;
    }
    hash = HashBlackPixels(hash, int64_t{columns.begin} - inclusive.left);
    const uint8_t* pixel = bitmap.TopRow(static_cast<int32_t>(y)) + static_cast<size_t>(columns.begin) * bytesPerPixel;
    if (bytesPerPixel == 3) {
      hash = PixelHashUpdate(hash, {pixel, 3 * static_cast<size_t>(inside)});
    } else {
      for (int32_t x = 0; x < inside; ++x, pixel += bytesPerPixel) hash = PixelHashUpdate(hash, {pixel, 3});
    }
    hash = HashBlackPixels(hash, int64_t{inclusive.right} + 1 - columns.end);
  }
  return hash;
}

uint32_t HashBitmap(const Bitmap& bitmap) {
  return HashBitmapRegion(bitmap, Rect{0, 0, bitmap.Width() - 1, bitmap.Height() - 1});
}

}  // namespace zephyrin
