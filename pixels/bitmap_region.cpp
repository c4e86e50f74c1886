/*
 * Turns inclusive rectangles, which may reach past a bitmap's edges, into sizes and clipped
 * ranges, and copies pixels by them. CropBitmap takes its size from CaptureSize and its columns
 * from ClipColumns, so the crop is as large as the whole rectangle while only the part inside the
 * source is copied. Right and bottom edges are widened to 64 bits before one is added, as they may
 * be the largest 32-bit value.
 */
#include "pixels/bitmap_region.h"

#include <algorithm>
#include <cstring>

#include "pixels/cx_image.h"
#include "pixels/packed_index.h"

namespace zephyrin {

PixelSize BitmapSize(const Bitmap& bitmap) {
  if (!bitmap) return {};
  return {bitmap.Width(), bitmap.Height()};
}

std::optional<PixelSize> CaptureSize(const Rect& inclusive) {
  const int64_t width = int64_t{inclusive.right} - inclusive.left + 1;
  const int64_t height = int64_t{inclusive.bottom} - inclusive.top + 1;
  if (width <= 0 || height <= 0) return std::nullopt;
  // At most four bytes a pixel; compared by division, as width x height can reach 2^64.
  if (width > static_cast<int64_t>(kCxImageMaxMemory) / 4 / height) return std::nullopt;
  return PixelSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

// The end is clamped from begin upwards, so the range is empty and never reversed when the
// rectangle misses the picture: with width 10, columns -3 to 4 give [0, 5) and columns 12 to 14
// give [10, 10).
ColumnRange ClipColumns(const Rect& inclusive, int32_t width) {
  const int64_t begin = std::clamp<int64_t>(inclusive.left, 0, width);
  const int64_t end = std::clamp<int64_t>(int64_t{inclusive.right} + 1, begin, width);
  return {static_cast<int32_t>(begin), static_cast<int32_t>(end)};
}

Bitmap To24Bits(const Bitmap& source) {
  if (!source || (source.BitsPerPixel() != 24 && source.BitsPerPixel() != 32)) return {};
  if (source.BitsPerPixel() == 24) return source.Clone();
  Bitmap copy = Bitmap::Create(source.Width(), source.Height(), 24);
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint8_t* from = source.StoredRow(y);
    uint8_t* to = copy.StoredRow(y);
    for (int32_t x = 0; x < source.Width(); ++x, from += 4, to += 3) std::memcpy(to, from, 3);
  }
  return copy;
}

Bitmap CropBitmap(const Bitmap& source, const Rect& inclusive) {
  const std::optional<PixelSize> size = CaptureSize(inclusive);
  if (!source || !size) return {};
  Bitmap crop = Bitmap::Create(size->width, size->height, source.BitsPerPixel());
  if (!crop) return crop;
  crop.Palette() = source.Palette();
  const int bits = source.BitsPerPixel();
  const ColumnRange columns = ClipColumns(inclusive, source.Width());
  // Nothing overlaps sideways, so the crop keeps the bytes it was created with.
  if (columns.begin >= columns.end) return crop;
  const int32_t firstRow = std::max(inclusive.top, 0);
  const int32_t endRow = static_cast<int32_t>(std::min<int64_t>(int64_t{inclusive.bottom} + 1, source.Height()));
  for (int32_t y = firstRow; y < endRow; ++y) {
    const uint8_t* from = source.TopRow(y);
    uint8_t* to = crop.TopRow(y - inclusive.top);
    // With left = -2 the first copied column is 0 and lands in column 2 of the crop.
    const int32_t shift = columns.begin - inclusive.left;  // target column of the first copied pixel
    if (bits >= 8) {
      const size_t bytesPerPixel = static_cast<size_t>(bits) / 8;
      std::memcpy(to + shift * bytesPerPixel, from + columns.begin * bytesPerPixel,
                  (columns.end - columns.begin) * bytesPerPixel);
    } else {
      // Below 8 bits several pixels share a byte, and source and target columns may sit at
      // different places in it, so indices are moved one by one.
      for (int32_t x = columns.begin; x < columns.end; ++x) {
        WritePackedIndex(to, x - inclusive.left, bits, ReadPackedIndex(from, x, bits));
      }
    }
  }
  return crop;
}

}  // namespace zephyrin
