/*
 * Ties the simulated parts into one desktop and drives its virtual time. The constructor has the
 * clock tell the windows of each advance and has destroyed windows dropped from the message queue.
 * RunUntil alternates between pumping messages and jumping the clock to the next event.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

namespace zephyrin {

SimDesktop::SimDesktop(const SimConfig& config)
    : display(config.display),
      clock(config.startTick, config.startTime),
      windows(display),
      input(display, windows, clock, config.cursor, config.buttonsSwapped),
      messages(windows, clock),
      hand(clock, input) {
  clock.SetAdvanceObserver([this](SimTime now) { windows.TellTime(now); });
  windows.SetDestroyObserver([this](WindowHandle gone) { messages.DropWindow(gone); });
}

void SimDesktop::ChangeMonitors(std::vector<Rect> monitors) {
  const std::vector<Rect> before = display.monitors;
  display.monitors = std::move(monitors);
  input.KeepCursorOnMonitors();
  windows.BringBackOntoMonitors(before);
  messages.BroadcastDisplayChange();
}

bool SimDesktop::RunUntil(const std::function<bool()>& done, SimTime bound) {
  const SimTime end = clock.Elapsed() + bound;
  for (;;) {
    messages.PumpMessages();
    if (done && done()) return true;
    const SimTime now = clock.Elapsed();
    if (now >= end) return false;
    SimTime next = end;
    if (const auto at = messages.NextEventTime()) next = std::min(next, *at);
    if (const auto at = clock.NextActionTime()) next = std::min(next, *at);
    // An action scheduled for a time already gone would give a target behind the clock; raised to
    // now, the advance still fires it.
    clock.AdvanceTo(std::max(next, now));
  }
}

}  // namespace zephyrin
