#include "chrome/main_window_layout.h"

namespace zephyrin {

std::array<Placement, 5> MainControlLayout(int32_t clientWidth, int32_t clientHeight) {
  const auto [bw, bh] = kButtonSize;
  return {{
      {kTickerHostId, clientWidth - 75, clientHeight - 17, 71, 14, false},
      {kShowHintButtonId, 7, 236, bw, bh, true},
      {kPlayHintButtonId, 7, 268, bw, bh, true},
      {kAutoPlayButtonId, 115, 236, bw, bh, true},
      {kCollapseButtonId, 115, 268, bw, bh, true},
  }};
}

int32_t AverageDpi(int32_t dpiX, int32_t dpiY) { return (dpiX + dpiY) / 2; }

std::optional<PixelSize> HighDpiWindowSize(int32_t dpiX, int32_t dpiY, PixelSize skin) {
  const int32_t d = AverageDpi(dpiX, dpiY);
  if (d <= 96) return std::nullopt;
  const double f = d <= 120 ? 1.18 : d <= 144 ? 1.21 : 1.39;
  return PixelSize{static_cast<int32_t>(skin.width * 1.03), static_cast<int32_t>(skin.height * f)};
}

}  // namespace zephyrin
