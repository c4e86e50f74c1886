#pragma once
// The user's own hand on the simulated mouse and keyboard.
//
// Each action is physical input, logged with the source User and delivered like any other input.
// The *At forms fire when the virtual clock passes their time, so a test can let the user grab the
// mouse in the middle of a Sleep, a hold or a wait of the code under test.
#include <cstdint>

#include "platform/geometry.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_input.h"

namespace zephyrin {

class SimHand {
 public:
  SimHand(SimClock& clock, SimInput& input) : clock_(clock), input_(input) {}

  void Move(Point screen) { input_.PutCursor(screen, SimInputSource::User); }
  // The primary button: the physical right button while the buttons are swapped.
  void Press() { Primary(true); }
  void Release() { Primary(false); }
  void Key(uint16_t virtualKey, bool down);

  void MoveAt(SimTime time, Point screen) {
    clock_.At(time, [this, screen] { Move(screen); });
  }
  void PressAt(SimTime time) {
    clock_.At(time, [this] { Press(); });
  }
  void ReleaseAt(SimTime time) {
    clock_.At(time, [this] { Release(); });
  }
  void KeyAt(SimTime time, uint16_t virtualKey, bool down) {
    clock_.At(time, [this, virtualKey, down] { Key(virtualKey, down); });
  }

 private:
  void Primary(bool down);

  SimClock& clock_;
  SimInput& input_;
};

}  // namespace zephyrin
