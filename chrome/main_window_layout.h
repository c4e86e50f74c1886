#pragma once
// Pixel layout of the main window at any display scale. Every size and place is the 96-dpi one
// (the skin's) multiplied by dpi / 96, so the window is the same picture, only finer, on a
// scaled display.
#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

// Control ids of the main dialog's template.
inline constexpr int kAutoPlayButtonId = 1003;
inline constexpr int kShowHintButtonId = 1004;
inline constexpr int kPlayHintButtonId = 1005;
inline constexpr int kCollapseButtonId = 1006;
inline constexpr int kPreviewId = 1009;
inline constexpr int kTickerHostId = 1010;

struct Placement {
  int controlId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool repaint = false;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The expanded client area: the skin at the window's scale.
PixelSize MainClientSize(int32_t dpi);
// The rows of the skin that Collapse cuts from the top of the client area.
int32_t ScaledCollapseOffset(int32_t dpi);
// The client area expanded or collapsed.
PixelSize MainClientSize(int32_t dpi, bool expanded);

// The board preview over the skin's DISPLAY panel.
Placement PreviewPlacement(int32_t dpi);

// The ticker host (hanging from the bottom-right corner of a client area of clientWidth x
// clientHeight) and the four buttons on the expanded window, in the order they are moved.
std::array<Placement, 5> MainControlLayout(int32_t clientWidth, int32_t clientHeight, int32_t dpi);

// Everything the window places for a scale and a Collapse state: its client size, the preview
// (shown only expanded), the ticker host and the buttons (which ride up with the skin when
// collapsed).
struct MainWindowLayout {
  PixelSize client;
  Placement preview;
  bool previewShown = true;
  std::array<Placement, 5> controls;
  friend bool operator==(const MainWindowLayout&, const MainWindowLayout&) = default;
};
MainWindowLayout LayOutMainWindow(int32_t dpi, bool expanded);

// The window moved to a display of another scale: where it goes (the top-left corner the system
// suggests) and the client area it must get there. The system's suggested size is not taken as
// it stands: it scales the frame and menu bar as it sees fit, while the client area must be the
// skin exactly.
struct ScaleChange {
  int32_t dpi = 0;
  Point topLeft;
  PixelSize client;
  friend bool operator==(const ScaleChange&, const ScaleChange&) = default;
};
ScaleChange ChangeOfScale(int32_t newDpi, const Rect& suggested, bool expanded);

}  // namespace zephyrin
