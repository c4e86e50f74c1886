#pragma once
// Owned bitmaps (device-independent layout) as GDI bitmaps, for drawing.
#include <windows.h>

#include "platform/bitmap.h"

namespace zephyrin {

// A new DIB section with the bitmap's pixels, palette and depth; null for a null bitmap or
// when the system refuses. The caller deletes it.
HBITMAP CreateDibSection(const Bitmap& bitmap);

}  // namespace zephyrin
