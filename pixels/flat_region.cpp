/*
 * Compares the region's pixels, row by row from the top, with its top-left pixel and stops at the
 * first that differs.
 */
#include "pixels/flat_region.h"

#include <cstring>

namespace zephyrin {

bool IsFlatRegion(const Bitmap& picture, const Rect& region) {
  const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
  const uint8_t* first = picture.TopRow(region.top) + static_cast<size_t>(region.left) * bytesPerPixel;
  for (int32_t y = region.top; y <= region.bottom; ++y) {
    const uint8_t* pixel = picture.TopRow(y) + static_cast<size_t>(region.left) * bytesPerPixel;
    for (int32_t x = region.left; x <= region.right; ++x, pixel += bytesPerPixel) {
      // Three bytes only, so the fourth byte of a 32-bit pixel plays no part.
      if (std::memcmp(pixel, first, 3) != 0) return false;
    }
  }
  return true;
}

}  // namespace zephyrin
