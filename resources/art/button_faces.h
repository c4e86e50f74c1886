#pragma once
// The command buttons' faces (105x30, caption included): normal green, hover lighter green,
// pressed darker green with a sunken edge, disabled grey. Each face is drawn over the skin at
// its button's place, so its rounded corners continue the skin.
#include "platform/bitmap.h"

namespace zephyrin {

inline constexpr int kButtonFaceWidth = 105;
inline constexpr int kButtonFaceHeight = 30;

// Null for an id that is no button face.
Bitmap DrawButtonFace(int id);

}  // namespace zephyrin
