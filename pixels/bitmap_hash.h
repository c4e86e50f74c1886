#pragma once
// PixelHash of owned bitmaps and of their regions.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// PixelHash of the bitmap's picture as a 24-bit image (a 32-bit bitmap hashes its blue, green
// and red bytes). kPixelHashSeed (0xFFFFFFFF) for a null or palette bitmap.
uint32_t HashBitmap(const Bitmap& bitmap);

// HashBitmap(CropBitmap(bitmap, inclusive)), without making the crop: pixels outside the
// bitmap hash as black. kPixelHashSeed for an inverted rectangle.
uint32_t HashBitmapRegion(const Bitmap& bitmap, const Rect& inclusive);

}  // namespace zephyrin
