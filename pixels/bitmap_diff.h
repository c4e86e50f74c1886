#pragma once
// Difference of a bitmap against a reference picture.
#include <cstdint>

#include "platform/bitmap.h"

namespace zephyrin {

// A new bitmap of the reference's size and depth: CxImage::XorDifference of the reference with
// `bitmap` (offsets in stored rows, y upwards), so a pixel is black where the two agree within
// the threshold. Null when the reference is null.
Bitmap DiffAgainstBitmap(const Bitmap& reference, const Bitmap& bitmap, int32_t threshold, int32_t xOffset,
                         int32_t yOffset);

}  // namespace zephyrin
