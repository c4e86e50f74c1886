#pragma once
// Sizes of bitmaps and of inclusive rectangles, and cropping.
#include <cstdint>
#include <optional>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Width and height of a bitmap; 0 x 0 for the null bitmap.
PixelSize BitmapSize(const Bitmap& bitmap);

// The size of a capture of an inclusive rectangle: (right - left + 1) x (bottom - top + 1).
// Nothing for an inverted rectangle (right < left or bottom < top) or one too large to hold.
std::optional<PixelSize> CaptureSize(const Rect& inclusive);

// A new bitmap of the inclusive rectangle's size and of the source's depth and palette, holding
// the source's pixels from (left, top), top-left origin. Pixels outside the source are zero
// bytes (black on 24 and 32 bits). Null for a null source or an inverted rectangle.
Bitmap CropBitmap(const Bitmap& source, const Rect& inclusive);

// A 24-bit copy of a 24- or 32-bit bitmap (blue, green and red of each pixel); null for any other.
Bitmap To24Bits(const Bitmap& source);

// The columns [begin, end) of an inclusive rectangle that lie inside a picture `width` wide.
struct ColumnRange {
  int32_t begin = 0;
  int32_t end = 0;
};
ColumnRange ClipColumns(const Rect& inclusive, int32_t width);

}  // namespace zephyrin
