#pragma once
// Where everything of the game is drawn, in frame coordinates (the game's own picture, top-left
// origin). Every element sits at a fixed offset from the anchor: the point where the left edge
// of the anchor button (the start button) is found. Rectangles are inclusive, as the pictures'
// probes read them, except the click rectangles marked as exclusive.
#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin::layout {

inline constexpr int32_t kFrameWidth = 640;
inline constexpr int32_t kFrameHeight = 540;
inline constexpr Point kAnchor{434, 456};

constexpr Rect FromAnchor(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {kAnchor.x + left, kAnchor.y + top, kAnchor.x + right, kAnchor.y + bottom};
}
constexpr Point FromAnchor(int32_t dx, int32_t dy) { return {kAnchor.x + dx, kAnchor.y + dy}; }
constexpr int32_t WidthOf(const Rect& r) { return r.right - r.left + 1; }
constexpr int32_t HeightOf(const Rect& r) { return r.bottom - r.top + 1; }
constexpr bool Inside(const Rect& r, Point p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The bands of the frame.
inline constexpr Rect kTopBar{0, 0, kFrameWidth - 1, 47};
inline constexpr Rect kHeader{0, 48, kFrameWidth - 1, 147};
inline constexpr Rect kBoard = FromAnchor(-394, -308, 165, -28);  // 560 x 281, the sky

// The anchor button: the marker pictures are slices of its left edge; the button reaches from 3
// pixels left of the marker point to 152 right of it, and from 12 above to 15 below.
inline constexpr Point kButtonFromMarker{-3, -12};
inline constexpr int32_t kButtonWidth = 156;
inline constexpr int32_t kButtonHeight = 28;
constexpr Rect AnchorButtonAt(Point marker) {
  return {marker.x + kButtonFromMarker.x, marker.y + kButtonFromMarker.y,
          marker.x + kButtonFromMarker.x + kButtonWidth - 1,
          marker.y + kButtonFromMarker.y + kButtonHeight - 1};
}
inline constexpr Rect kStartButton = AnchorButtonAt(kAnchor);
// The pictures of the primary marker around its found point (the largest of its three looks).
constexpr Rect PrimaryMarkerAt(Point marker) { return {marker.x - 3, marker.y - 12, marker.x + 3, marker.y + 12}; }
// "Play Again" when it is drawn below the score panel in the anchor button's look.
inline constexpr Point kDisplacedMarker = FromAnchor(-70, 50);
inline constexpr Rect kDisplacedPlayAgain = AnchorButtonAt(kDisplacedMarker);

// The lettering that fixes the anchor where the anchor button does not show: a capital at the
// anchor (13 x 12 around it) or a small letter 98 pixels right of and 4 above it (12 x 11).
inline constexpr Rect kCapitalMarker = FromAnchor(-6, -6, 6, 5);
inline constexpr Rect kSmallMarker = FromAnchor(92, -9, 103, 1);

// Pictures whose hashes the game's elements are known by: one per signature position.
struct ProbeSpot {
  Rect region;
  uint32_t hash;
};
inline constexpr uint32_t kSmallButtonHash = 0x2B2FC1F1;
inline constexpr uint32_t kWideButtonHash = 0xFD676884;
inline constexpr std::array<ProbeSpot, 23> kProbeSpots{{
    {FromAnchor(-11, -8, 124, 11), 0x31BE507A},             // 0 start button
    {FromAnchor(-120, -182, -85, -164), kSmallButtonHash},  // 1 popup buttons ...
    {FromAnchor(-135, -166, -100, -148), kSmallButtonHash},
    {FromAnchor(-120, -187, -85, -169), kSmallButtonHash},
    {FromAnchor(-19, -107, 80, -88), kWideButtonHash},  // 4 "Next Round"
    {FromAnchor(-120, -104, -85, -86), kSmallButtonHash},
    {FromAnchor(-118, -99, -83, -81), kSmallButtonHash},
    {FromAnchor(-120, -94, -85, -76), kSmallButtonHash},
    {FromAnchor(-125, -72, -90, -54), kSmallButtonHash},
    {FromAnchor(51, -115, 86, -97), kSmallButtonHash},
    {FromAnchor(-120, -149, -85, -131), kSmallButtonHash},  // ... 10
    {FromAnchor(-19, -147, 80, -128), kWideButtonHash},     // 11 "Play Again"
    {FromAnchor(-351, 41, -341, 44), 0x23FBAC60},           // 12 pump ready light
    {FromAnchor(-344, -439, -327, -417), 0x506B1E88},       // 13 bonus bag
    {FromAnchor(-371, -434, -357, -421), 0x2592B8E5},       // 14 bell
    {FromAnchor(-403, -438, -383, -417), 0x73318218},       // 15 gift box
    {FromAnchor(-132, -428, -123, -420), 0x4218187F},       // 16 turbo pump
    {FromAnchor(67, -435, 82, -422), 0x0062C15A},           // 17 star
    {FromAnchor(58, -435, 68, -427), 0x765A8067},           // 18 music
    {FromAnchor(53, -435, 59, -429), 0x1A4639E3},           // 19 sound
    {FromAnchor(31, -442, 44, -433), 0xED6A5530},           // 20 wind
    {FromAnchor(79, -435, 97, -422), 0x28953839},           // 21 hearts
    {FromAnchor(146, -435, 155, -422), 0xD681463A},         // 22 bonus lamp
}};
inline constexpr int kSignatureLength = 25;

// The search area of the displaced "Play Again" and the button it finds at marker point M.
inline constexpr Rect kPlayAgainSearch = FromAnchor(-82, -66, 216, 86);
// The displaced button's marker (7 x 25 around its point) lies inside the search area, away from
// the squares (51 x 51) in which a locked reader tracks the anchor's lettering.
static_assert(Inside(kPlayAgainSearch, {kDisplacedMarker.x - 3, kDisplacedMarker.y - 12}) &&
              Inside(kPlayAgainSearch, {kDisplacedMarker.x + 3, kDisplacedMarker.y + 12}));
static_assert(kDisplacedMarker.y - 12 > kAnchor.y + 25 && kDisplacedMarker.y - 12 > kAnchor.y - 4 + 25);
constexpr Rect FoundButtonRegion(Point marker) {
  return {marker.x + 30, marker.y - 12, marker.x + 152, marker.y + 15};
}

// Where the cursor waits during a shot, and the confirmation's click rectangle (both exclusive).
inline constexpr Rect kParkRect = FromAnchor(57, -31, 172, -21);
inline constexpr Rect kConfirmRect = FromAnchor(-214, -105, -12, -62);
// The confirmation's "Open" button covers the whole click rectangle.
inline constexpr Rect kConfirmButton{kConfirmRect.left - 2, kConfirmRect.top - 2, kConfirmRect.right + 1,
                                     kConfirmRect.bottom + 1};
inline constexpr Rect kConfirmPanel{kConfirmButton.left - 30, kConfirmButton.top - 92,
                                    kConfirmButton.right + 30, kConfirmButton.bottom + 16};

// The small green score fields (60 x 15), read digit by digit.
inline constexpr Rect kFinalScoreField = FromAnchor(-79, -240, -20, -226);
inline constexpr Rect kRoundScoreField = FromAnchor(-79, -229, -20, -215);

// The end screens' panel over the board.
inline constexpr Rect kEndPanel{kBoard.left + 212, kBoard.top + 14, kBoard.right - 10, kBoard.bottom - 14};

// A popup's panel: its small button sits in the bottom-right corner.
constexpr Rect PopupPanelFor(const Rect& button) {
  return {button.right + 12 - 250, button.bottom + 10 - 104, button.right + 12, button.bottom + 10};
}

inline constexpr std::array<int, 9> kPopupPositions = {1, 2, 3, 5, 6, 7, 8, 9, 10};
inline constexpr int kReadyLight = 12;
inline constexpr int kTurbo = 16;
inline constexpr int kWind = 20;
inline constexpr int kBonusLamp = 22;
inline constexpr std::array<int, 4> kDecorations = {17, 18, 19, 21};

}  // namespace zephyrin::layout

namespace zephyrin::layout {

// The wide buttons of the end screens: a little larger than the picture their probe knows.
constexpr Rect WideButtonAround(const Rect& region) {
  return {region.left - 4, region.top - 3, region.right + 4, region.bottom + 3};
}
inline constexpr Rect kNextRoundButton = WideButtonAround(kProbeSpots[4].region);
inline constexpr Rect kPlayAgainButton = WideButtonAround(kProbeSpots[11].region);
// The confirmation's close box, top right of its panel.
inline constexpr Rect kConfirmClose{kConfirmPanel.right - 26, kConfirmPanel.top + 8, kConfirmPanel.right - 8,
                                    kConfirmPanel.top + 26};

}  // namespace zephyrin::layout
