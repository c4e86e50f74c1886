#pragma once
// Owned bitmaps (device-independent layout) as GDI bitmaps, for drawing.
#include <windows.h>

#include "platform/bitmap.h"

namespace zephyrin {

// A new 24-bit DIB section with the bitmap's pixels (the same layout, byte for byte); null for a
// null bitmap, another depth, or when the system refuses. The caller deletes it.
HBITMAP CreateDibSection(const Bitmap& bitmap);

}  // namespace zephyrin
