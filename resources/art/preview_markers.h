#pragma once
// The board preview's markers, drawn on pure white, which the preview leaves transparent:
// 158, a red gem pointing down (23x23), and 172, a red target ring (20x20). Their outer edges
// are hard, so no pale fringe shows around them; only the background is pure white.
#include "platform/bitmap.h"

namespace zephyrin {

Bitmap DrawPreviewGem();
Bitmap DrawPreviewRing();

}  // namespace zephyrin
