#pragma once
// A copy of the screen's pixels, the way every capture of the program reads the desktop.
#include <cstdint>

#include "platform/bitmap.h"

namespace zephyrin {

// width x height pixels from (left, top) in screen coordinates as a 24-bit bitmap. Pixels that
// lie on no monitor are black. Null for a non-positive size or when the system refuses. One
// capture of a ScreenGrabber made for it; whoever captures often keeps a grabber instead.
Bitmap CaptureScreenPixels(int32_t left, int32_t top, int32_t width, int32_t height);

}  // namespace zephyrin
