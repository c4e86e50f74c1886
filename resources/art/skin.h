#pragma once
// The main window's skin (156, 227x328): a DISPLAY panel that the board preview fills, a
// STATS panel with dark rows for the statistics, the button panel, and the status bar with
// the ticker's red field. Collapsed, the window shows the skin from row 232 down, so the
// button panel and the bar are complete on their own.
#include "platform/bitmap.h"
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

Bitmap DrawSkin();
// Paints the skin onto a canvas; one that shows only a window of it costs only that window.
void PaintSkin(Canvas& canvas);

}  // namespace zephyrin
