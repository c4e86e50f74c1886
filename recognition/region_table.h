#pragma once
// Where the game's screen elements are: one rectangle per signature position, at fixed offsets
// from the anchor, with the picture hashes that say the element is showing.
//
// Rectangles are in game-window coordinates (relative to the window's outer top-left corner),
// right and bottom inclusive.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

using Regions = std::array<Rect, kSignatureLength>;

// Every region before it is placed, and for good for the two unprobed positions.
inline constexpr Rect kUnplacedRegion{0, 10, 0, 10};

// What one position looks for: its rectangle relative to the anchor and one or two PixelHash
// values of the expected picture.
struct ProbeSpec {
  Rect offsets;
  std::array<uint32_t, 2> hashes;
  size_t hashCount;
};

inline constexpr uint32_t kSmallButtonA = 0x2B2FC1F1;
inline constexpr uint32_t kSmallButtonB = 0xA7E41318;
inline constexpr uint32_t kWideButtonA = 0xFD676884;
inline constexpr uint32_t kWideButtonB = 0x0C00DDBC;

inline constexpr std::array<ProbeSpec, kProbedPositions> kProbeTable{{
    {{-11, -8, 124, 11}, {0x31BE507A, 0x82E31459}, 2},             // 0: button at the anchor
    {{-120, -182, -85, -164}, {kSmallButtonA, kSmallButtonB}, 2},  // 1..3: small buttons
    {{-135, -166, -100, -148}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-120, -187, -85, -169}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-19, -107, 80, -88}, {kWideButtonA, kWideButtonB}, 2},      // 4: round-end button
    {{-120, -104, -85, -86}, {kSmallButtonA, kSmallButtonB}, 2},  // 5..10: small buttons
    {{-118, -99, -83, -81}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-120, -94, -85, -76}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-125, -72, -90, -54}, {kSmallButtonA, kSmallButtonB}, 2},
    {{51, -115, 86, -97}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-120, -149, -85, -131}, {kSmallButtonA, kSmallButtonB}, 2},
    {{-19, -147, 80, -128}, {kWideButtonA, kWideButtonB}, 2},  // 11: game-over button
    {{-351, 41, -341, 44}, {0x23FBAC60, 0x52D944F7}, 2},       // 12: board ready
    {{-344, -439, -327, -417}, {0x506B1E88, 0x59A153F5}, 2},   // 13..15: corner buttons
    {{-371, -434, -357, -421}, {0x2592B8E5, 0xE1B55117}, 2},
    {{-403, -438, -383, -417}, {0x73318218, 0x3F61F591}, 2},
    {{-132, -428, -123, -420}, {0x4218187F, 0}, 1},  // 16..22: indicators
    {{67, -435, 82, -422}, {0x0062C15A, 0}, 1},
    {{58, -435, 68, -427}, {0x765A8067, 0}, 1},
    {{53, -435, 59, -429}, {0x1A4639E3, 0}, 1},
    {{31, -442, 44, -433}, {0xED6A5530, 0}, 1},
    {{79, -435, 97, -422}, {0x28953839, 0}, 1},
    {{146, -435, 155, -422}, {0xD681463A, 0}, 1},
}};

// The regions of one placement of the game, and the two rectangles the target player uses
// besides them: where the cursor waits during a shot, and the confirmation of a corner button.
struct RegionLayout {
  Regions regions;
  Rect park;
  Rect confirm;
};

constexpr Rect OffsetRect(const Rect& offsets, Point anchor) {
  return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right,
          anchor.y + offsets.bottom};
}

RegionLayout ComputeRegions(Point anchor);

}  // namespace zephyrin
