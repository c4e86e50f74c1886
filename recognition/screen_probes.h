#pragma once
// The 23 probes that make a screen signature, all reading one window snapshot.
#include <array>
#include <cstddef>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"
#include "recognition/region_table.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The order the probes run in.
inline constexpr std::array<size_t, kProbedPositions> kProbeOrder{
    1, 2, 3, 18, 19, 20, 16, 17, 21, 22, 12, 4, 13, 14, 15, 0, 11, 5, 6, 8, 7, 9, 10};

// Where the game-over button is searched for when its hash is not at its place, relative to the
// anchor; and the button's rectangle relative to the marker found on its left edge.
inline constexpr Rect kGameOverSearchOffsets{-82, -66, 216, 86};
inline constexpr Rect kGameOverButtonFromMarker{30, -12, 152, 15};

// Position 22 also reads 'X' for more than this many pixels of exactly one of its two colours.
inline constexpr int kIndicatorColourMinimum = 20;
inline constexpr Colour kIndicatorRed = Rgb(254, 0, 0);
inline constexpr Colour kIndicatorBlack = Rgb(0, 0, 0);

// Writes 'X' or '.' into positions 0 .. 22 of the signature (23 and 24 are left alone) from the
// capture's snapshot of `window`. The game-over probe may move region 11: to the button it
// found, or to its search rectangle when it found none.
void RunProbes(const ScreenCapture& capture, WindowHandle window, Point anchor, Regions& regions,
               ScreenSignature& signature);

}  // namespace zephyrin
