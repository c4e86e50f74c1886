#pragma once
// What the game-area search remembers from one attempt to the next.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

struct LocationState {
  bool locked = false;  // the last attempt found the game
  int searchPhase = 0;  // the phase of the last attempt (1..7)
  Point lastMarker;     // where a marker was last found (window-relative)
  Rect previousRect;    // the game window's rectangle at the previous attempt
  WindowHandle previousWindow = kNoWindow;
  bool newWindowPending = false;   // the game window changed and its zoom reset is still due
  uint32_t newWindowTime = 0;      // tick count of the last change of game window
  bool anchorInLeftThird = false;  // the primary marker was found in the window's left third
};

}  // namespace zephyrin
