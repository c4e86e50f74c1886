#include "chrome/status_fields.h"

namespace zephyrin {

std::array<Rect, kStatusFieldCount> StatusRects(int32_t width, int32_t height) {
  const int32_t w = width;
  const int32_t h = height;
  return {{
      {9, h - 19, w - 75, h - 2},            // message, bottom bar left of the ticker
      {w - 59, h - 19, w, h - 4},            // elapsed time, bottom bar right
      {w - 218, h - 138, w - 116, h - 125},  // games, first stats row left
      {w - 115, h - 138, w - 5, h - 125},    // best, first stats row right
      {w - 218, h - 117, w - 5, h - 102},    // tokens, second stats row
  }};
}

}  // namespace zephyrin
