#pragma once
// The aim shot's point: the open sky of the board farthest from the dark-edged objects, kept
// clear of plain objects, and used only once the next look has confirmed it.
#include <cstdint>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"
#include "recognition/aim_state.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The board's size: that of the empty board it is compared with.
inline constexpr int32_t kBoardRegionWidth = 560;
inline constexpr int32_t kBoardRegionHeight = 281;

// The board in game-window coordinates, right and bottom inclusive.
Rect BoardRegion(Point anchor);

// Looks at the board in the capture's window snapshot (the game window's, located at `anchor`)
// and answers where the aim shot presses, in game-window coordinates: the candidate of the
// previous look that found one, if this look confirms it; else (-1, -1). Sets the hold time with
// every answer given after a candidate is found, and otherwise leaves it, and the rest of the
// state, as it was. Reads signature positions 16 (hold factor) and 20 (distance limit).
Point ComputeAim(AimState& state, const ScreenCapture& capture, WindowHandle gameWindow, Point anchor,
                 const ScreenSignature& signature, uint32_t nowTick);

}  // namespace zephyrin
