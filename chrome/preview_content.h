#pragma once
// What the board preview shows: the last look the controller handed it (its signature, region
// pictures and aim) and the marker of the last hint. The window class paints what Paint() returns
// and draws the pictures Picture() gives; tests read the same frames.
#include <cstddef>
#include <memory>

#include "chrome/preview_model.h"
#include "platform/bitmap.h"
#include "recognition/game_look.h"

namespace zephyrin {

class PreviewContent {
 public:
  void SetLook(const GameLook& look, bool alwaysHint);
  // The marker of the list's first target; an aim shot is marked where the last look aims.
  void SetTargets(const TargetList& targets);
  // Decides one paint (and advances the marker's blink).
  PreviewFrame Paint() { return model_.Paint(alwaysHint_); }
  // The region picture of a signature position; null while none has been seen.
  const std::shared_ptr<const Bitmap>& Picture(size_t position) const { return look_.pictures[position]; }

 private:
  PreviewModel model_;
  GameLook look_;
  bool alwaysHint_ = false;
};

}  // namespace zephyrin
