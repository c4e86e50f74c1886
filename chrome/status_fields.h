#pragma once
// The five fields of the status line and where they sit in the client area.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

enum StatusField : uint32_t {
  StatusMessage = 0,
  StatusTime = 1,
  StatusGames = 2,
  StatusBest = 3,
  StatusTokens = 4,
};
inline constexpr size_t kStatusFieldCount = 5;

// Client-pixel rectangles (right and bottom exclusive) for a client area of width x height at a
// display scale, indexed by StatusField. All hang from the bottom and right edges, so they follow
// the window when Collapse changes its height; collapsed, the statistics rows lie above the
// client area.
std::array<Rect, kStatusFieldCount> StatusRects(int32_t width, int32_t height, int32_t dpi);

// The status font's character height in pixels: a point size at the window's scale.
int32_t StatusFontPixels(int32_t pointSize, int32_t dpi);

}  // namespace zephyrin
