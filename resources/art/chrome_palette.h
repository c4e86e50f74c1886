/*
 * Fixed colours as compile-time constants, with no state or logic. In each Top and Bottom pair the
 * top is the lighter, so a vertical gradient between them looks lit from above.
 */
#pragma once
// The program's own colours: slate panels, green buttons, the ticker's red.
#include "platform/geometry.h"

namespace zephyrin::chrome {

inline constexpr Colour kBodyTop = Rgb(46, 58, 78);
inline constexpr Colour kBodyBottom = Rgb(30, 38, 54);
inline constexpr Colour kEdgeDark = Rgb(12, 16, 24);
inline constexpr Colour kEdgeLight = Rgb(92, 110, 138);
inline constexpr Colour kPanelTop = Rgb(58, 72, 96);
inline constexpr Colour kPanelBottom = Rgb(44, 56, 78);
inline constexpr Colour kScreenTop = Rgb(18, 32, 48);
inline constexpr Colour kScreenBottom = Rgb(10, 20, 32);
inline constexpr Colour kScreenGrid = Rgb(26, 44, 62);
inline constexpr Colour kWell = Rgb(13, 19, 29);
inline constexpr Colour kLabel = Rgb(156, 182, 210);
inline constexpr Colour kLegend = Rgb(70, 92, 118);
inline constexpr Colour kBar = Rgb(16, 20, 28);
inline constexpr Colour kTickerTop = Rgb(216, 46, 50);
inline constexpr Colour kTickerBottom = Rgb(168, 22, 30);
inline constexpr Colour kAccent = Rgb(86, 206, 110);

// Button faces derive their normal, hover and pressed looks from these three, so a change here
// shifts all of them. Hover, for example, lightens kGreenTop by 0.22 to Rgb(131, 211, 140).
inline constexpr Colour kGreenTop = Rgb(96, 198, 108);
inline constexpr Colour kGreenBottom = Rgb(36, 136, 60);
inline constexpr Colour kGreenEdge = Rgb(18, 74, 34);

}  // namespace zephyrin::chrome
