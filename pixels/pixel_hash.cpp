#include "pixels/pixel_hash.h"

#include "pixels/cx_image.h"

namespace zephyrin {

uint32_t PixelHash(const CxImage& image) {
  uint32_t hash = kPixelHashSeed;
  if (image.IsPaletted()) return hash;
  const size_t rowBytes = 3 * static_cast<size_t>(image.Width());
  for (int32_t row = image.Height() - 1; row >= 0; --row) hash = PixelHashUpdate(hash, {image.PixelRow(row), rowBytes});
  return hash;
}

}  // namespace zephyrin
