#pragma once
// A picture as a window would show it: cut to the window where it is larger (from its top-left
// corner, as a page is shown from its top), centred on a backdrop where it is smaller, and
// scrolled by an offset (window pixel (x, y) shows picture pixel (x + dx, y + dy) of that placement).
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

struct Backdrop {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// A 24-bit bitmap of `window` size showing the 24-bit `picture` so.
Bitmap ShowInWindow(const Bitmap& picture, PixelSize window, Point scroll, Backdrop backdrop);

}  // namespace zephyrin
