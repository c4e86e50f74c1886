/*
 * Maps a phase number to the part of the window to search, from its arguments alone; the caller
 * keeps the phase and the last marker.
 */
#include "recognition/search_phase.h"

namespace zephyrin {

Rect SearchRectangle(int phase, int32_t width, int32_t height, Point lastMarker) {
  const int32_t halfWidth = width / 2;
  const int32_t halfHeight = height / 2;
  switch (phase) {
    case 1:
      return {0, 0, halfWidth, halfHeight};
    case 2:
      return {halfWidth, 0, width, halfHeight};
    case 3:
      return {0, halfHeight, halfWidth, height};
    case 4:
      return {halfWidth, halfHeight, width, height};
    case 5:
      return {halfWidth - kStripHalfWidth, 0, halfWidth + kStripHalfWidth, height};
    case 6:
      return {0, halfHeight - kStripHalfWidth, width, halfHeight + kStripHalfWidth};
    default:
      // Any phase outside 1 to 6 lands here. The square is not clipped to the window: a marker at
      // (10, 10) gives {-15, -15, 35, 35}.
      return {lastMarker.x - kTrackingHalfSize, lastMarker.y - kTrackingHalfSize,
              lastMarker.x + kTrackingHalfSize, lastMarker.y + kTrackingHalfSize};
  }
}

}  // namespace zephyrin
