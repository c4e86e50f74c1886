#include "chrome/status_fields.h"

#include <cmath>

#include "platform/dpi.h"

namespace zephyrin {

std::array<Rect, kStatusFieldCount> StatusRects(int32_t width, int32_t height, int32_t dpi) {
  const int32_t w = width;
  const int32_t h = height;
  const auto s = [dpi](int32_t value) { return DpiScaled(value, dpi); };
  return {{
      {s(9), h - s(19), w - s(75), h - s(2)},               // message, bottom bar left of the ticker
      {w - s(59), h - s(19), w, h - s(4)},                  // elapsed time, bottom bar right
      {w - s(218), h - s(138), w - s(116), h - s(125)},     // games, first stats row left
      {w - s(115), h - s(138), w - s(5), h - s(125)},       // best, first stats row right
      {w - s(218), h - s(117), w - s(5), h - s(102)},       // tokens, second stats row
  }};
}

int32_t StatusFontPixels(int32_t pointSize, int32_t dpi) {
  return static_cast<int32_t>(std::lround(pointSize * static_cast<double>(UsableDpi(dpi)) / 72.0));
}

}  // namespace zephyrin
