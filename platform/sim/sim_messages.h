#pragma once
// The message queue of the simulated desktop: window timers, posted commands and the pump.
//
// A timer expires every period from the moment it was set. An expiry marks the timer pending; further
// expiries while it is pending are lost, so one timer never has more than one event waiting. Pumping
// dispatches, until nothing is left at the current virtual time, the posted messages in the order
// posted, then the pending timers, earliest expiry first (equal expiries by id). A handler may pump
// again; a timer that has not been killed can then fire again once it has expired again. Periods
// below 10 ms count as 10 ms, as on the real system. Timers and messages of a destroyed window go
// with it.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/message_loop.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_windows.h"

namespace zephyrin {

class SimMessages final : public MessageLoop {
 public:
  SimMessages(const SimWindows& windows, const SimClock& clock) : windows_(windows), clock_(clock) {}

  // MessageLoop port. SetTimer on something that is not a window does nothing.
  void SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) override;
  void KillTimer(WindowHandle window, uint32_t id) override;
  void PumpMessages() override;

  // Queues a command for the window (a button click, a menu item), dispatched by the next pump.
  void PostCommand(WindowHandle window, uint32_t command);
  // Queues the news that the monitors changed for every top-level window (hidden ones too).
  void BroadcastDisplayChange();
  // The period of a running timer.
  std::optional<uint32_t> TimerPeriod(WindowHandle window, uint32_t id) const;
  // When the next pump would find something to dispatch: now while anything is waiting.
  std::optional<SimTime> NextEventTime() const;
  void DropWindow(WindowHandle window);

  static constexpr uint32_t kMinimumPeriod = 10;

 private:
  struct Timer {
    WindowHandle window;
    uint32_t id;
    uint32_t period;
    SimTime due;        // next expiry
    bool pending;       // expired, event not yet dispatched
    SimTime expiredAt;  // the expiry that made it pending
  };
  struct Posted {
    WindowHandle window;
    SimMessage message;
  };

  void MarkExpired(SimTime now);
  Timer* Find(WindowHandle window, uint32_t id);

  const SimWindows& windows_;
  const SimClock& clock_;
  std::vector<Timer> timers_;
  std::deque<Posted> posted_;
};

}  // namespace zephyrin
