#pragma once
// The piece of the game window one location attempt searches.
//
// Phases 1 to 6 cover the window in six calls: the four quarters, then a vertical and a
// horizontal strip through the middle that catch a marker straddling the quarters' borders.
// Phase 7 tracks a locked game in a small square around the last marker.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

inline constexpr int kFirstSearchPhase = 1;
inline constexpr int kLastSearchPhase = 6;
inline constexpr int kTrackingPhase = 7;
inline constexpr int32_t kStripHalfWidth = 30;
inline constexpr int32_t kTrackingHalfSize = 25;

// The phase after `phase` for a game that is not locked: 1 .. 6, then 1 again.
constexpr int NextSearchPhase(int phase) {
  return phase + 1 >= kTrackingPhase ? kFirstSearchPhase : phase + 1;
}

// The search rectangle (window-relative, inclusive) of a phase in a window `width` x `height`.
Rect SearchRectangle(int phase, int32_t width, int32_t height, Point lastMarker);

}  // namespace zephyrin
