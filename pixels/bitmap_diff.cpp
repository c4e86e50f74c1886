/*
 * Loads both pictures into CxImage first, since the difference is written into the reference's
 * image, which is then converted back to a bitmap.
 */
#include "pixels/bitmap_diff.h"

#include "pixels/cx_image.h"

namespace zephyrin {

Bitmap DiffAgainstBitmap(const Bitmap& reference, const Bitmap& bitmap, int32_t threshold, int32_t xOffset,
                         int32_t yOffset) {
  CxImage result;
  CxImage other;
  result.CreateFromBitmap(reference);
  other.CreateFromBitmap(bitmap);
  result.XorDifference(other, xOffset, yOffset, threshold);
  return result.ToBitmap();
}

}  // namespace zephyrin
