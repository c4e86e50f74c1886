/*
 * Feeds the preview model; SetLook comes before SetTargets, which takes the aim from the stored
 * look.
 */
#include "chrome/preview_content.h"

namespace zephyrin {

void PreviewContent::SetLook(const GameLook& look, bool alwaysHint) {
  look_ = look;
  alwaysHint_ = alwaysHint;
  model_.SetSignature(look.signature);
}

void PreviewContent::SetTargets(const TargetList& targets) { model_.SetTargets(targets, look_.aimBoardPoint); }

}  // namespace zephyrin
