#pragma once
// Keeping a window whole on one monitor when the monitors change under it.
#include <vector>

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace zephyrin {

// Where a window of this rectangle lies whole in one monitor's work area: where it is when it
// already does; else, its size kept, pushed into the work area of the monitor it overlaps most
// (the nearest one when it overlaps none), as little as it takes. A window larger than the work
// area keeps its top-left corner there. Unchanged without monitors.
Rect WholeOnAMonitor(const Rect& window, const std::vector<MonitorArea>& monitors);

// Moves a top-level window whole onto a monitor when it is not. A minimised window is left to the
// system, which restores it onto a monitor.
void KeepWholeOnAMonitor(Desktop& desktop, WindowHandle window);

}  // namespace zephyrin
