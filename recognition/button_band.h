#pragma once
// A button of the anchor button's kind, found by its left edge as the game draws it: an orange band
// two or three pixels wide, then yellow.
#include <optional>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"

namespace zephyrin {

// The found point of such a button in the area, other than one at `except` (a button found there
// is passed over): the band, two or three pixels wide (a glow or shade beside it aside), then
// yellow, down as many rows as a button has, and the caption and frame checks passing at the
// point. The point is three columns right of the band's first, and 1.5 rows above the middle of
// its rows. Any direct snapshot serves that holds what the search reads (ButtonEdgeSearchReach).
std::optional<Point> FindButtonEdge(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                    std::optional<Point> except = std::nullopt);
// What FindButtonEdge reads of the window searching `area`.
Rect ButtonEdgeSearchReach(const Rect& area);

}  // namespace zephyrin
