#pragma once
// Composes window pictures into a capture of the simulated screen.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/sim/sim_display.h"

namespace zephyrin {

// One window's picture placed on the screen: drawn at `rect` (screen coordinates, right and bottom
// exclusive) and seen only inside `clip`.
struct SimLayer {
  Rect rect;
  Rect clip;
  const Bitmap* picture = nullptr;  // 24 bits per pixel
};

// The screen's pixels of width x height from (left, top): the desktop background on every monitor,
// the layers drawn over it in order (bottom first), black off every monitor; in the display's format
// (8-bit with a colour-cube palette, 24 or 32 bits). Null for a non-positive size.
Bitmap ComposeScreen(const SimDisplay& display, const std::vector<SimLayer>& bottomUp, int32_t left,
                     int32_t top, int32_t width, int32_t height);

}  // namespace zephyrin
