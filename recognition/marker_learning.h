#pragma once
// The game's marker pictures, taken from a snapshot once its anchor is known.
//
// What the screen shows decides which picture it holds. The button at the anchor gives a primary
// marker picture centred on the anchor: 998, or 996 for a second look of the button once 998 is
// known (a displaced "Play Again", which may look otherwise again, gives 997). Other screens give
// one secondary picture, the anchor family's (at the anchor) on boards (157) and game-over screens
// (166), the small-letter family's (kSecondaryMarkerBToAnchor off it) on round-end screens (167,
// or 168 when grey) and other screens (173). A picture is kept only when
// it is distinctive: searched in the whole snapshot as the reader searches it, it is found where
// the anchor puts it and nowhere else (a primary picture also at a button of the same look in the
// displaced "Play Again" area), and a primary picture only where its button passes the checks.
#include <optional>
#include <vector>

#include "pixels/screen_capture.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

struct LearnedPicture {
  int id = 0;
  Bitmap picture;
};

// The pictures that the capture's snapshot of `window` shows around `anchor`; none when the screen
// holds no distinctive one.
// `anchorLookKnown`: 998 holds a learned look of the anchor's button already.
std::vector<LearnedPicture> CutMarkerPictures(const ScreenCapture& capture, WindowHandle window, Point anchor,
                                              bool anchorLookKnown);

// The found point of a button of the anchor button's kind in the area: a frame within the
// primary marker's tolerance of orange along its whole left edge (three pixels left of the point)
// and its top (twelve above it), the caption and frame checks passing at the point. Any direct
// snapshot serves that holds what the search reads (ButtonEdgeSearchReach).
std::optional<Point> FindButtonEdge(const ScreenCapture& capture, WindowHandle window, const Rect& area);
// What FindButtonEdge reads of the window searching `area`.
Rect ButtonEdgeSearchReach(const Rect& area);

// The displaced "Play Again" button's look, when the game-over search area around the anchor
// shows a button that no primary picture in use finds: a primary picture cut at its edge, kept
// only when distinctive. Only a snapshot of the whole window can tell that.
std::vector<LearnedPicture> CutDisplacedButtonPicture(const ScreenCapture& capture, WindowHandle window,
                                                      Point anchor);

}  // namespace zephyrin
