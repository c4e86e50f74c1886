/*
 * Turns button state into a face and a face into its bitmap id, and sets up the play buttons for
 * auto-play.
 */
#include "chrome/button_faces.h"

namespace zephyrin {

Face ChooseFace(bool pushed, bool hover, bool disabled) {
  if (pushed) return Face::kPressed;
  if (hover) return Face::kHover;
  if (disabled) return Face::kDisabled;
  return Face::kNormal;
}

int FaceId(const FaceSet& faces, Face face) {
  switch (face) {
    case Face::kHover: return faces.hover;
    case Face::kPressed: return faces.pressed;
    case Face::kDisabled: return faces.disabled;
    // Leaves the switch for the last return, which also covers a value outside the enum.
    case Face::kNormal: break;
  }
  return faces.normal;
}

PlayButtons PlayButtonsFor(bool autoPlayOn, bool expanded) {
  if (autoPlayOn) return {AutoPlayFaces(true), false, false};
  return {AutoPlayFaces(false), expanded, true};
}

}  // namespace zephyrin
