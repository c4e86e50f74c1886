#pragma once
// Carries out a plan with the mouse. Its waits dispatch the thread's messages, so the controller's
// timers and commands run nested inside it.
#include "recognition/game_look.h"
#include "recognition/play_report.h"

namespace zephyrin {

class MovePlayer {
 public:
  virtual ~MovePlayer() = default;
  // Plays the list in the look's regions and at its aim, as far as it may go; says what reached
  // the game.
  virtual PlayReport PlayTargets(const TargetList& targets, const GameLook& look) = 0;
};

}  // namespace zephyrin
