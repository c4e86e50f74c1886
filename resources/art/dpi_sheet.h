#pragma once
// Pictures drawn for a display scale: a 96-dpi size in device pixels, and the canvas scale
// (device pixels per 96-dpi pixel) that draws 96-dpi art onto it.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/dpi.h"

namespace zephyrin {

inline double CanvasScaleFor(int32_t dpi) { return static_cast<double>(UsableDpi(dpi)) / kBaseDpi; }

// A blank 24-bit bitmap of a 96-dpi size scaled to the dpi as the platform scales sizes.
inline Bitmap SheetAtDpi(int32_t width, int32_t height, int32_t dpi) {
  return Bitmap::Create(DpiScaled(width, UsableDpi(dpi)), DpiScaled(height, UsableDpi(dpi)), 24);
}

}  // namespace zephyrin
