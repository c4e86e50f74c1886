/*
 * Works out the monitors' bounding box and metrics, tests whether a point is on a monitor, and
 * finds the pixel where the cursor may stand.
 */
#include "platform/sim/sim_display.h"

#include <algorithm>
#include <limits>

#include "platform/sim/sim_rect.h"

namespace zephyrin {
namespace {

// Right and bottom are exclusive, so the last pixel is one less. The rectangle must not be empty,
// because std::clamp needs a low bound no higher than the high one.
Point ClampInto(const Rect& r, Point p) {
  return {std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

}  // namespace

Rect SimDisplay::VirtualScreen() const {
  Rect bounds = Primary();
  for (const Rect& m : monitors) {
    bounds.left = std::min(bounds.left, m.left);
    bounds.top = std::min(bounds.top, m.top);
    bounds.right = std::max(bounds.right, m.right);
    bounds.bottom = std::max(bounds.bottom, m.bottom);
  }
  return bounds;
}

ScreenMetrics SimDisplay::Metrics() const {
  const Rect primary = Primary();
  const Rect all = VirtualScreen();
  ScreenMetrics metrics;
  metrics.primaryWidth = primary.right - primary.left;
  metrics.primaryHeight = primary.bottom - primary.top;
  metrics.virtualLeft = all.left;
  metrics.virtualTop = all.top;
  metrics.virtualWidth = all.right - all.left;
  metrics.virtualHeight = all.bottom - all.top;
  metrics.dpiX = dpi;
  metrics.dpiY = dpi;
  return metrics;
}

bool SimDisplay::OnMonitor(Point screen) const {
  return std::any_of(monitors.begin(), monitors.end(),
                     [&](const Rect& m) { return sim_rect::Contains(m, screen); });
}

Point SimDisplay::Confine(Point screen) const {
  Point best = ClampInto(Primary(), screen);
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  // The comparison below is strict, so at equal distances the earlier monitor wins. On a single
  // 1920 x 1080 monitor, (2000, 500) becomes (1919, 500).
  for (const Rect& m : monitors) {
    const Point p = ClampInto(m, screen);
    const int64_t dx = p.x - screen.x;
    const int64_t dy = p.y - screen.y;
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = p;
    }
  }
  return best;
}

int32_t NormalisedToPixel(int32_t normalised, int32_t origin, int32_t extent) {
  const int64_t span = std::max(extent - 1, 0);
  // 64 bits, as the product can exceed 32. With an extent of 1920, 32768 gives 32768 × 1919 =
  // 62881792, which rounds to pixel 960, and 65535 gives 1919, the last pixel.
  const int64_t scaled = int64_t{normalised} * span;
  // Round half away from zero so that negative coordinates mirror positive ones.
  const int64_t rounded = scaled >= 0 ? (scaled + 32767) / 65535 : -((-scaled + 32767) / 65535);
  return origin + static_cast<int32_t>(rounded);
}

}  // namespace zephyrin
