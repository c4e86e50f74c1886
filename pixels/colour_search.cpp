/*
 * Scans a clipped rectangle of a bitmap, either counting every match or stopping at the first.
 * Bitmaps above 8 bits are tested on their raw bytes, palette bitmaps through a CxImage. Counting
 * treats the rectangle as a crop, so the area beyond the bitmap is added by arithmetic or comes
 * with the crop itself, while finding looks only at pixels that exist.
 */
#include "pixels/colour_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "pixels/bitmap_region.h"
#include "pixels/colour_tolerance.h"
#include "pixels/cx_image.h"
#include "pixels/pixel_run_test.h"

namespace zephyrin {
namespace {

// The pixels of the rows' columns within the bounds, sixteen at a time where the bytes allow it.
template <size_t HB>
int CountRows(const Bitmap& bitmap, int32_t firstRow, int32_t endRow, const ColumnRange& columns,
              const ChannelBounds& bounds) {
  const PixelRunTest<HB> test(bounds);
  const auto total = static_cast<size_t>(columns.end - columns.begin);
  int count = 0;
  for (int32_t y = firstRow; y < endRow; ++y) {
    const uint8_t* pixel = bitmap.TopRow(y) + static_cast<size_t>(columns.begin) * HB;
    // Bytes from the row's first wanted pixel to the end of the whole buffer; a run of sixteen is
    // tested only if it fits in them. A row of 40 columns takes two runs, and the last 8 pixels go
    // one at a time.
    const ptrdiff_t room = bitmap.Bits() + bitmap.SizeBytes() - pixel;
    size_t done = 0;
    for (; done + 16 <= total && static_cast<ptrdiff_t>((done + 16) * HB) <= room; done += 16) {
      count += std::popcount(test(pixel + done * HB));
    }
    for (; done < total; ++done) count += bounds.Holds(pixel + done * HB);
  }
  return count;
}

}  // namespace

int CountColourInBitmap(const Bitmap& bitmap, Colour colour, const Rect& inclusive, int tolerance) {
  const std::optional<PixelSize> size = CaptureSize(inclusive);
  if (!bitmap || !size) return 0;
  int count = 0;
  // The crop's pixels outside the bitmap are zero bytes, thus index 0, and are judged by the
  // colour that index has in the palette.
  if (bitmap.BitsPerPixel() <= 8) {
    CxImage image;
    image.CreateFromBitmap(CropBitmap(bitmap, inclusive));
    for (int32_t y = 0; y < image.Height(); ++y) {
      for (int32_t x = 0; x < image.Width(); ++x) count += WithinTolerance(image.ReadPixel(x, y), colour, tolerance);
    }
    return count;
  }
  const ColumnRange columns = ClipColumns(inclusive, bitmap.Width());
  const int32_t firstRow = std::max(inclusive.top, 0);
  const int32_t endRow = static_cast<int32_t>(std::min<int64_t>(int64_t{inclusive.bottom} + 1, bitmap.Height()));
  int inside = 0;
  // Both ranges must be non-empty: a rectangle wholly above or below the bitmap gives endRow <=
  // firstRow, and the product below would then be negative.
  if (columns.begin < columns.end && firstRow < endRow) {
    const uint8_t bgr[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    const ChannelBounds bounds = ChannelBounds::Around(bgr, tolerance);
    count = bitmap.BitsPerPixel() == 32 ? CountRows<4>(bitmap, firstRow, endRow, columns, bounds)
                                        : CountRows<3>(bitmap, firstRow, endRow, columns, bounds);
    inside = (endRow - firstRow) * (columns.end - columns.begin);
  }
  const uint8_t black[3] = {0, 0, 0};
  // Pixels outside the bitmap are not visited. For columns -5 to 4 and rows 0 to 9 of a 10 x 10
  // bitmap, 50 of the 100 pixels are inside, and the other 50 count if black matches.
  if (WithinTolerance(black, colour, tolerance)) count += size->width * size->height - inside;
  return count;
}

std::optional<Point> FindColour(const Bitmap& bitmap, Colour colour, const Rect& exclusive, bool fromBottom,
                                int tolerance) {
  if (!bitmap) return std::nullopt;
  // Left and top are clamped at both ends, so a rectangle beyond the right or bottom edge ends up
  // empty and is rejected below.
  const int32_t x0 = std::clamp(exclusive.left, 0, bitmap.Width());
  const int32_t y0 = std::clamp(exclusive.top, 0, bitmap.Height());
  const int32_t x1 = std::min(exclusive.right, bitmap.Width());
  const int32_t y1 = std::min(exclusive.bottom, bitmap.Height());
  if (x0 >= x1 || y0 >= y1) return std::nullopt;
  const bool paletted = bitmap.BitsPerPixel() <= 8;
  CxImage image;  // palette bitmaps only
  if (paletted) image.CreateFromBitmap(bitmap);
  const RgbQuad wanted{BlueOf(colour), GreenOf(colour), RedOf(colour), 0};
  const size_t bytesPerPixel = bitmap.BitsPerPixel() / 8;
  const int32_t step = fromBottom ? -1 : 1;
  // Both bounds are tested because the row may run either way: for y0 = 2 and y1 = 5 it goes 2, 3,
  // 4 or 4, 3, 2. The row must stay signed, as going up from row 0 ends at -1.
  for (int32_t row = fromBottom ? y1 - 1 : y0; row >= y0 && row < y1; row += step) {
    for (int32_t x = x0; x < x1; ++x) {
      // CxImage counts rows from the bottom, so row 0 of a bitmap 10 high is its row 9.
      const bool match = paletted ? image.ReadPixel(x, bitmap.Height() - 1 - row) == wanted
                                  : WithinTolerance(bitmap.TopRow(row) + x * bytesPerPixel, colour, tolerance);
      if (match) return Point{x, row};
    }
  }
  return std::nullopt;
}

}  // namespace zephyrin
