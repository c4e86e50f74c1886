/*
 * Allocates and deep-copies pixel storage; a refused size or depth gives a bitmap without a
 * buffer, and cloning such a bitmap gives another one.
 */
#include "platform/bitmap.h"

#include <cstring>

namespace zephyrin {

Bitmap Bitmap::Create(int32_t width, int32_t height, uint16_t bitsPerPixel) {
  Bitmap bitmap;
  if (width <= 0 || height <= 0) return bitmap;
  switch (bitsPerPixel) {
    case 1: case 4: case 8: case 24: case 32: break;
    default: return bitmap;
  }
  bitmap.width_ = width;
  bitmap.height_ = height;
  bitmap.bitsPerPixel_ = bitsPerPixel;
  if (bitsPerPixel <= 8) bitmap.palette_.assign(size_t{1} << bitsPerPixel, RgbQuad{});
  bitmap.bits_ = std::make_unique<uint8_t[]>(bitmap.SizeBytes());  // value-initialised: zero
  return bitmap;
}

Bitmap Bitmap::Clone() const {
  if (!bits_) return {};
  Bitmap copy = Create(width_, height_, bitsPerPixel_);
  copy.palette_ = palette_;
  // Create derived the same row pitch from the same sizes, so one copy covers every row, padding
  // included.
  std::memcpy(copy.bits_.get(), bits_.get(), SizeBytes());
  return copy;
}

}  // namespace zephyrin
