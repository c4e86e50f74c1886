#pragma once
// The main window's skin (156, 227x328 at 96 dpi): a DISPLAY panel that the board preview
// fills, a STATS panel with dark rows for the statistics, the button panel, and the status
// bar, plain dark from edge to edge (the ticker window paints its own red while a news item
// runs). Collapsed, the window shows the skin from row 232 down, so the button panel and the
// bar are complete on their own. Sizes here are 96-dpi pixels.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/dpi.h"
#include "resources/art/canvas.h"

namespace zephyrin {

inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;
inline constexpr int kSkinCollapseOffset = 232;

// Where the four command buttons sit on the skin (105x30 each).
struct ButtonSlot {
  int x;
  int y;
};
inline constexpr ButtonSlot kShowHintSlot{7, 236};
inline constexpr ButtonSlot kAutoPlaySlot{115, 236};
inline constexpr ButtonSlot kPlayHintSlot{7, 268};
inline constexpr ButtonSlot kCollapseSlot{115, 268};

// The skin at a dpi: DpiScaled(227) x DpiScaled(328) pixels.
Bitmap DrawSkin(int32_t dpi = kBaseDpi);
// Paints the skin onto a canvas at the canvas's scale; one that shows only a window of it
// costs only that window. Each button's recess lies round the device pixels that the button
// covers when placed at (DpiScaled(slot.x), DpiScaled(slot.y)).
void PaintSkin(Canvas& canvas);

}  // namespace zephyrin
