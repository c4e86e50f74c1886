#pragma once
// The controller's flags: one copy for the program, owned by the application. The target player
// reads AutoPlayOn, PlayOneMove and SavedCursorPos by reference.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

struct ControllerState {
  bool AutoPlayOn = false;
  // Auto-play ends itself once one non-empty plan has been played (Play Hint).
  bool PlayOneMove = false;
  // No plan is being worked out or played; steps and hints run only while it holds.
  bool ReadyForStep = true;
  // The elapsed-time field may be written (a minute after start-up).
  bool ClockShown = false;
  // The tick auto-play was switched on at: the elapsed time runs on ticks, not on the wall clock.
  uint32_t AutoPlayStartTime = 0;
  // Screen point recorded at every switch of auto-play; a disturbed shot puts the cursor back here.
  Point SavedCursorPos{};
  // The foreground watchdog has used its grace period and brings the game forward next time.
  bool ForegroundPending = false;
  // The user's hold: where the cursor was and when the hold clock last restarted.
  Point HoldPoint{};
  uint32_t HoldStartTick = 0;
  bool HoldClockStarted = false;
};

}  // namespace zephyrin
