#pragma once
// Messages port: window timers with the platform's coalescing, and the thread's message pump.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

class MessageLoop {
 public:
  virtual ~MessageLoop() = default;
  // SetTimer on a window: setting a running id restarts it with the new period. A timer
  // whose event has not been handled yet does not deliver a second one.
  virtual void SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) = 0;
  virtual void KillTimer(WindowHandle window, uint32_t id) = 0;
  // Dispatch every message waiting in the calling thread's queue (timers that are due,
  // commands, input), then return.
  virtual void PumpMessages() = 0;
};

}  // namespace zephyrin
