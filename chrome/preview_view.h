#pragma once
// What the controller hands the board preview: the signature of every look at the game and the
// targets of a hint.
#include "recognition/screen_signature.h"

namespace zephyrin {

class PreviewView {
 public:
  virtual ~PreviewView() = default;
  virtual void SetSignature(const ScreenSignature& signature) = 0;
  // Marks the first target; an empty list removes the marker.
  virtual void SetTargets(const TargetList& targets) = 0;
};

}  // namespace zephyrin
