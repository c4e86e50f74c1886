#pragma once
// The game's marker pictures, taken from a snapshot once its anchor is known.
//
// What the screen shows decides which pictures it holds: the button at the anchor gives the three
// primary marker pictures, centred on the anchor; other screens give one secondary picture, the
// anchor family's (at the anchor) on boards and game-over screens, the small-letter family's
// (kSecondaryMarkerBToAnchor off it) on round-end and other screens. A picture is kept only when
// it is distinctive: searched in the whole snapshot as the reader searches it, it is found where
// the anchor puts it and nowhere else (a primary picture also at a button of the same look in the
// displaced "Play Again" area), and a primary picture only where its button passes the checks.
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
std::vector<LearnedPicture> CutMarkerPictures(const ScreenCapture& capture, WindowHandle window, Point anchor);

}  // namespace zephyrin
