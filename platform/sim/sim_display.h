#pragma once
// The simulated monitors: their layout, the screen metrics and the pixel format of the display.
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"

namespace zephyrin {

struct SimDisplay {
  // Monitor rectangles in screen coordinates, right and bottom exclusive. The first is the primary
  // monitor and has its top-left corner at (0, 0); the others must not overlap it.
  std::vector<Rect> monitors{{0, 0, 1920, 1080}};
  int32_t dpi = 96;
  // What a capture returns: 24 or 32 bits per pixel, or 8 for a palette display.
  uint16_t bitsPerPixel = 24;
  // The colour of the desktop where no window covers it.
  Colour background = Rgb(0, 99, 177);

  Rect Primary() const { return monitors.front(); }
  // The bounding rectangle of all monitors.
  Rect VirtualScreen() const;
  ScreenMetrics Metrics() const;
  bool OnMonitor(Point screen) const;
  // The point itself when it is on a monitor, else the nearest pixel of the nearest monitor: where
  // the system keeps the cursor.
  Point Confine(Point screen) const;
};

// The pixel that an absolute input coordinate (0..65535) puts the cursor on, along an axis of
// `extent` pixels starting at `origin`: round(normalised × (extent − 1) / 65535). Rounding to the
// nearest pixel inverts the driver's trunc(65535 / (extent − 1) × pixel) exactly for every pixel of
// an axis up to 32768 pixels long; coordinates past 65535 land beyond the last pixel and are left
// to Confine.
int32_t NormalisedToPixel(int32_t normalised, int32_t origin, int32_t extent);

}  // namespace zephyrin
