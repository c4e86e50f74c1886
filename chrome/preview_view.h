#pragma once
// What the controller hands the board preview: every look at the game it acts on, and the
// targets of a hint.
#include "recognition/game_look.h"

namespace zephyrin {

class PreviewView {
 public:
  virtual ~PreviewView() = default;
  // The look's signature and region pictures are drawn; its aim board point is where a hinted
  // shot is marked. With AlwaysHint the marker blinks.
  virtual void SetLook(const GameLook& look, bool alwaysHint) = 0;
  // Marks the first target; an empty list removes the marker.
  virtual void SetTargets(const TargetList& targets) = 0;
};

}  // namespace zephyrin
