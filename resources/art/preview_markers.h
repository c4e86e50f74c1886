#pragma once
// The board preview's markers, drawn on pure white, which the preview leaves transparent:
// 158, a red gem pointing down (23x23), and 172, a red target ring (20x20). Their outer edges
// are hard, so no pale fringe shows around them; only the background is pure white. At another
// dpi the sheets are the sizes scaled as the platform scales them and the markers drawn to scale.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/dpi.h"

namespace zephyrin {

Bitmap DrawPreviewGem(int32_t dpi = kBaseDpi);
Bitmap DrawPreviewRing(int32_t dpi = kBaseDpi);

}  // namespace zephyrin
