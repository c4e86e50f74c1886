#pragma once
// What one look at the located game reads of its window, so that a look captures that part only.
//
// Around the anchor a look reads the probes' regions, the "Play Again" search with its checks and
// the button it finds, the board (the aim, the board's picture), the numbers of the end screens,
// and, learning, the button edge search. While locked, it first searches the tracking square
// around the last marker for the anchor. Rectangles are inclusive, in game-window coordinates.
#include <cstdint>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"

namespace zephyrin {

// The smallest rectangle covering both.
Rect Cover(const Rect& a, const Rect& b);

// Everything a look reads around an anchor at (0, 0).
Rect AnchorReachOffsets();

// What a look reads when its anchor lies anywhere in `anchors`, or at `anchor`.
Rect AnchorReach(const Rect& anchors);
Rect AnchorReach(Point anchor);

// What a locked look reads: the tracking search around the last marker, and the reads of every
// anchor that search can find there.
Rect LockedLookReach(Point lastMarker);

// The part of `reach` inside a window of width x height, whose snapshot covers (0, 0) to
// (width, height) inclusive; inverted when they do not meet.
Rect WithinWindow(const Rect& reach, int32_t width, int32_t height);

// After a search attempt captured its piece `area`: where a primary marker shows in it, captures
// the piece again together with the places of its button's checks, which the search reads then.
void SnapshotMarkerChecks(ScreenCapture& capture, WindowHandle window, const Rect& area, PixelSize windowSize);

}  // namespace zephyrin
