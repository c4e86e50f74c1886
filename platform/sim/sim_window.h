#pragma once
// What a window of the simulated desktop is made of and what it is told.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/dpi.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/sim/sim_clock.h"

namespace zephyrin {

struct SimWindowSpec {
  std::string className{};
  std::string title{};
  Rect rect{};                      // outer rectangle in screen coordinates, right and bottom exclusive
  WindowHandle parent = kNoWindow;  // set: a child window of `parent`
  WindowHandle owner = kNoWindow;   // set (top-level windows only): owned by `owner`, kept above it
  bool visible = true;
  bool minimized = false;
  bool topmost = false;  // top-level windows only: stays above every non-topmost window
  bool activate = true;  // a visible, restored top-level window becomes the foreground window
  Colour background = Rgb(255, 255, 255);  // what the window shows where its painter paints nothing
  int32_t dpi = kBaseDpi;                   // the scale of the monitor it is drawn for
};

// Buttons as the window sees them: Left is the primary button whatever the swap setting.
enum class SimButton { Left, Right, Middle };

struct SimMouse {
  enum class Action { Move, Down, Up };
  Action action = Action::Move;
  SimButton button = SimButton::Left;  // Down and Up only
  WindowHandle hit = kNoWindow;        // the deepest window under the cursor
  Point screen;
  Point local;  // relative to the receiving window's outer top-left corner
};

// What the message pump hands a window: a timer event, a command (a button click, a menu item), or
// the news that the monitors changed (WM_DISPLAYCHANGE, id 0).
struct SimMessage {
  enum class Kind { Timer, Command, DisplayChange };
  Kind kind = Kind::Timer;
  uint32_t id = 0;
  friend bool operator==(const SimMessage&, const SimMessage&) = default;
};

// Paints the window's whole outer rectangle into a 24-bit canvas of the window's size, already
// filled with the window's background colour. It must not change the desktop.
using SimPainter = std::function<void(Bitmap& canvas)>;
using SimMessageHandler = std::function<void(const SimMessage&)>;
using SimMouseHandler = std::function<void(const SimMouse&)>;
using SimKeyHandler = std::function<void(const KeyEvent&)>;
// Told the new virtual time whenever the clock moves: a window's own time-driven behaviour.
using SimTimeHandler = std::function<void(SimTime)>;

}  // namespace zephyrin
