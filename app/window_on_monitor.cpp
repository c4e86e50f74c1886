/*
 * Finds where a window lies whole in one monitor's work area and moves it there. WholeOnAMonitor
 * only calculates: it chooses a monitor by overlap, or by distance when there is none, then fits
 * each axis separately. KeepWholeOnAMonitor supplies the desktop's current rectangles and moves
 * the window only if the result differs.
 */
#include "app/window_on_monitor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zephyrin {
namespace {

// Widened before subtracting, so edges far apart cannot overflow 32 bits.
int64_t Width(const Rect& r) { return int64_t{r.right} - r.left; }
int64_t Height(const Rect& r) { return int64_t{r.bottom} - r.top; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int64_t OverlapArea(const Rect& a, const Rect& b) {
  const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
  const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles that do not overlap are (squared gaps along both axes).
int64_t GapSquared(const Rect& a, const Rect& b) {
  // Overlap along this axis counts as 0; spans 0 to 100 and 150 to 300 give 50.
  const int64_t dx = std::max<int64_t>({0, int64_t{b.left} - a.right, int64_t{a.left} - b.right});
  const int64_t dy = std::max<int64_t>({0, int64_t{b.top} - a.bottom, int64_t{a.top} - b.bottom});
  return dx * dx + dy * dy;
}

// Along one axis: the window's start moved as little as it takes to fit [start, end).
int32_t FitStart(int32_t windowStart, int64_t extent, int32_t start, int32_t end) {
  // An extent of 500 in 0 to 1920 gives 1420, so a start of 1800 moves to 1420. For an extent
  // larger than the area, the max keeps the clamp's bounds in order and pins the window to start.
  const int64_t last = std::max<int64_t>(start, int64_t{end} - extent);
  return static_cast<int32_t>(std::clamp<int64_t>(windowStart, start, last));
}

}  // namespace

Rect WholeOnAMonitor(const Rect& window, const std::vector<MonitorArea>& monitors) {
  if (monitors.empty()) return window;
  for (const MonitorArea& m : monitors) {
    if (Inside(window, m.work)) return window;
  }
  const MonitorArea* home = &monitors.front();
  int64_t bestOverlap = 0;
  int64_t bestGap = std::numeric_limits<int64_t>::max();
  for (const MonitorArea& m : monitors) {
    const int64_t overlap = OverlapArea(window, m.work);
    const int64_t gap = overlap > 0 ? 0 : GapSquared(window, m.work);
    // Once a monitor overlaps, gaps no longer count; on a tie the earlier monitor stays.
    if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && gap < bestGap)) {
      home = &m;
      bestOverlap = overlap;
      bestGap = gap;
    }
  }
  const Rect& work = home->work;
  const int32_t left = FitStart(window.left, Width(window), work.left, work.right);
  const int32_t top = FitStart(window.top, Height(window), work.top, work.bottom);
  return {left, top, static_cast<int32_t>(left + Width(window)), static_cast<int32_t>(top + Height(window))};
}

void KeepWholeOnAMonitor(Desktop& desktop, WindowHandle window) {
  if (!desktop.IsWindow(window) || desktop.IsMinimized(window)) return;
  const Rect now = desktop.WindowRect(window);
  const Rect whole = WholeOnAMonitor(now, desktop.Monitors());
  if (whole != now) desktop.MoveWindow(window, whole);
}

}  // namespace zephyrin
