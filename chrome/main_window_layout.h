#pragma once
// Pixel layout of the main window: where its controls go and how big the window gets on
// screens of more than 96 dots per inch.
#include <array>
#include <cstdint>
#include <optional>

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

// The button faces' size: the four command buttons are exactly this big.
inline constexpr PixelSize kButtonSize{105, 30};

// The ticker host (hanging from the bottom-right corner of a client area of clientWidth x
// clientHeight) and the four buttons, in the order they are moved.
std::array<Placement, 5> MainControlLayout(int32_t clientWidth, int32_t clientHeight);

// The board preview's place over the skin's DISPLAY panel: its size at 96 dots per inch, and
// the larger size used on screens above it.
inline constexpr Placement kPreviewPlacement{kPreviewId, 8, 11, 212, 177, true};
inline constexpr Placement kPreviewPlacementHighDpi{kPreviewId, 8, 11, 220, 180, true};

// (horizontal + vertical) / 2, integer division.
int32_t AverageDpi(int32_t dpiX, int32_t dpiY);

// The whole window's size (frame included) for a screen above 96 dots per inch, from the skin's
// size: trunc(width x 1.03) by trunc(height x f) with f = 1.18 up to 120, 1.21 up to 144 and
// 1.39 above. Nothing at 96 or below: the window keeps its size.
std::optional<PixelSize> HighDpiWindowSize(int32_t dpiX, int32_t dpiY, PixelSize skin);

}  // namespace zephyrin
