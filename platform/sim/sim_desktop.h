#pragma once
// The simulated desktop: every port of the platform over an in-memory machine with a virtual clock.
//
//   SimDesktop sim;                                     // one 1920 x 1080 monitor
//   const WindowHandle game = sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game",
//                                                 .rect = {100, 100, 1100, 900}});
//   sim.windows.SetPainter(game, [](Bitmap& canvas) { ... });
//   sim.windows.OnMouse(game, [](const SimMouse& m) { ... });
//   RunTheCodeUnderTest(sim.Ports());                 // it sees only the ports
//   sim.RunFor(24 * kSimHour);
//
// The parts are public so that tests reach what they arrange and observe directly:
//   clock     the virtual clock (Clock port) and its schedule of timed actions
//   windows   the window tree, pictures and handlers (Desktop port)
//   input     cursor, buttons, keys and the input log (Input port)
//   messages  timers, posted commands and the pump (MessageLoop port)
//   hand      the user's own mouse and keyboard
//   shell     recorded web addresses and sounds, served downloads (Shell port)
//   resources the program's bitmap resources (Resources port)
// Everything runs on the calling thread; only the shell and the clock's readers may be used from others.
#include <functional>

#include "platform/platform.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_display.h"
#include "platform/sim/sim_hand.h"
#include "platform/sim/sim_input.h"
#include "platform/sim/sim_messages.h"
#include "platform/sim/sim_resources.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_windows.h"

namespace zephyrin {

struct SimConfig {
  SimDisplay display;
  uint32_t startTick = 7'200'000;  // two hours after boot
  LocalTime startTime{2024, 6, 3, 9, 30, 0, 0};
  bool buttonsSwapped = false;
  Point cursor{960, 540};
};

class SimDesktop {
 public:
  explicit SimDesktop(const SimConfig& config = {});
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  Platform Ports() { return {windows, input, clock, messages, shell, resources}; }

  // Runs the desktop for a span of virtual time: pump whatever is due, move the clock to the next
  // timer expiry or scheduled action (or the end), repeat. Nothing else moves the clock, so the
  // span costs only the work of the handlers.
  void RunFor(SimTime milliseconds) { RunUntil({}, milliseconds); }
  // The same, stopping as soon as `done` holds (tested after every pump); true when it did.
  bool RunUntil(const std::function<bool()>& done, SimTime bound);

  // The user connects or disconnects monitors: the layout becomes `monitors` (the first is the
  // primary, at (0, 0)). The system then brings the cursor and the windows left on no monitor
  // back (SimWindows::BringBackOntoMonitors) and tells every top-level window at the next pump.
  void ChangeMonitors(std::vector<Rect> monitors);

  // Changed only by ChangeMonitors once the desktop runs.
  SimDisplay display;
  SimClock clock;
  SimWindows windows;
  SimInput input;
  SimMessages messages;
  SimHand hand;
  SimShell shell;
  SimResources resources;
};

}  // namespace zephyrin
