#pragma once
// Carries out a plan with the mouse. Its waits dispatch the thread's messages, so the controller's
// timers and commands run nested inside it.
#include "recognition/screen_signature.h"

namespace zephyrin {

class MovePlayer {
 public:
  virtual ~MovePlayer() = default;
  // True once the list has been dealt with (played, cut short, or empty).
  virtual bool PlayTargets(const TargetList& targets) = 0;
};

}  // namespace zephyrin
