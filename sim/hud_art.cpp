/*
 * Paints the controls around the board: corner buttons, indicators, the pump with its light, and
 * captioned buttons. Callers pass inclusive rectangles, which BoxOf turns into a position and size
 * for most of the shapes. Every picture is built back to front, later shapes covering earlier
 * ones, so the order of the calls matters. No state is kept; what is lit or ready comes in as an
 * argument.
 */
#include "sim/hud_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

// The lamp's colours are counted exactly, so its signs are painted with these flat values on whole
// pixels, without a gradient.
constexpr Colour kLampRed = Rgb(254, 0, 0);
constexpr Colour kLampBlack = Rgb(0, 0, 0);

struct Area {
  double x, y, w, h;
};
// Rectangles include their last row and column, hence the + 1: left 10 and right 28 make a width
// of 19.
Area BoxOf(const Rect& r) {
  return {static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right - r.left + 1),
          static_cast<double>(r.bottom - r.top + 1)};
}

void Tile(Canvas& canvas, const Area& b, Colour top, Colour bottom) {
  canvas.FillRoundedRect(b.x, b.y, b.w, b.h, 4, VerticalGradient(b.y, top, b.y + b.h, bottom));
  // The outline's box is inset half a pixel on each side, and its corner radius shrinks by the
  // same half, from 4 to 3.5, to keep the corners concentric with the tile's.
  canvas.Fill(Outline(RoundedBox(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 3.5), 1), Lighten(top, 0.35),
              Edge::kSmooth, 0.8);
}

void DrawGift(Canvas& canvas, const Area& b) {
  Tile(canvas, b, Rgb(70, 170, 190), Rgb(40, 120, 150));
  const double cx = b.x + b.w / 2;
  canvas.FillRect(static_cast<int>(b.x + 4), static_cast<int>(b.y + 9), static_cast<int>(b.w - 8),
                  static_cast<int>(b.h - 13), Rgb(236, 70, 96));
  // The lid is one pixel wider than the box on each side and starts two rows higher.
  canvas.FillRect(static_cast<int>(b.x + 3), static_cast<int>(b.y + 7), static_cast<int>(b.w - 6), 4,
                  Rgb(250, 96, 120));
  // The ribbon goes over both lid and box and ends on the box's last row: 7 + (h - 11) and 9 + (h
  // - 13) both give h - 4.
  canvas.FillRect(static_cast<int>(cx - 1.5), static_cast<int>(b.y + 7), 3, static_cast<int>(b.h - 11),
                  Rgb(255, 222, 90));
  canvas.FillEllipse(cx - 3, b.y + 5.5, 3, 2, Rgb(255, 222, 90));
  canvas.FillEllipse(cx + 3, b.y + 5.5, 3, 2, Rgb(255, 222, 90));
}

void DrawBell(Canvas& canvas, const Area& b) {
  Tile(canvas, b, Rgb(120, 110, 210), Rgb(80, 70, 170));
  const double cx = b.x + b.w / 2;
  // The dome and the box below it are both 7.2 wide, so the sides run on straight. The box ends at
  // y + 9.5, half a pixel inside the rim, leaving no gap.
  canvas.Fill(Union(Circle(cx, b.y + 6, 3.6), Box(cx - 3.6, b.y + 6, 7.2, 3.5)), Rgb(255, 214, 70));
  canvas.FillRect(static_cast<int>(cx - 5), static_cast<int>(b.y + 9), 10, 2, Rgb(255, 200, 40));
  // Reaches from y + 10.3 to y + 12.9, so it shows below the rim, which ends at y + 11.
  canvas.FillCircle(cx, b.y + 11.6, 1.3, Rgb(255, 240, 180));
}

void DrawBag(Canvas& canvas, const Area& b) {
  Tile(canvas, b, Rgb(90, 180, 110), Rgb(50, 130, 80));
  const double cx = b.x + b.w / 2;
  canvas.FillEllipse(cx, b.y + 14.5, 6.2, 6.2, Rgb(214, 164, 96));
  canvas.Fill(Polygon({{cx - 3, b.y + 9}, {cx + 3, b.y + 9}, {cx + 4.5, b.y + 4}, {cx - 4.5, b.y + 4}}),
              Rgb(200, 150, 84));
  // The tie covers the join: the sack's top is at y + 8.3 and the neck's lower edge at y + 9.
  canvas.FillRect(static_cast<int>(cx - 4), static_cast<int>(b.y + 8), 8, 2, Rgb(150, 96, 50));
  const TextStyle style{1, false, false, 1};
  DrawTextCentred(canvas, cx + 0.5, b.y + 15, "$", Rgb(255, 246, 200), style);
}

// Ten corners, 36 degrees apart, alternate between r and 0.45 r. The first angle is -90 degrees,
// which points up because y grows downwards; with r = 6.5 that corner is 6.5 above the centre and
// the next one only 2.925 from it.
void DrawStar(Canvas& canvas, double cx, double cy, double r, Colour colour) {
  std::vector<PointF> points;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double radius = i % 2 ? r * 0.45 : r;
    points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  canvas.Fill(Polygon(points), colour);
}

// Two circles and a triangle joined into one shape. With r = 4.2 the lobes reach 4.41 to either
// side and 3.15 above the centre, and the tip lies 4.2 below it.
void DrawHeart(Canvas& canvas, double cx, double cy, double r, Colour colour) {
  canvas.Fill(
      Union(Union(Circle(cx - r * 0.5, cy - r * 0.2, r * 0.55), Circle(cx + r * 0.5, cy - r * 0.2, r * 0.55)),
            Polygon({{cx - r * 1.02, cy - r * 0.05}, {cx + r * 1.02, cy - r * 0.05}, {cx, cy + r * 1.0}})),
      colour);
}

}  // namespace

void DrawCornerButton(Canvas& canvas, int position, const Rect& region) {
  const Area b = BoxOf(region);
  switch (position) {
    case 13: DrawBag(canvas, b); break;
    case 14: DrawBell(canvas, b); break;
    case 15: DrawGift(canvas, b); break;
    default: break;
  }
}

// The look counts only for position 22 when lit. The other indicators keep their shape and merely
// change to the dim colour when unlit.
void DrawIndicator(Canvas& canvas, int position, const Rect& region, bool lit, LampLook look) {
  const Area b = BoxOf(region);
  const double cx = b.x + b.w / 2;
  const double cy = b.y + b.h / 2;
  const Colour dim = Rgb(74, 92, 140);
  switch (position) {
    case 16:  // turbo pump: a lightning bolt
      // The corners are symmetric under a half turn about the centre, so moving one means moving
      // its opposite too.
      canvas.Fill(Polygon({{cx + 1, b.y},
                           {b.x + 1, cy + 1},
                           {cx, cy + 1},
                           {cx - 1, b.y + b.h},
                           {b.x + b.w - 1, cy - 1},
                           {cx, cy - 1}}),
                  lit ? Rgb(255, 226, 60) : dim);
      break;
    case 17: DrawStar(canvas, cx, cy + 0.5, 6.5, lit ? Rgb(255, 210, 60) : dim); break;
    case 18:  // music: a note
      canvas.FillEllipse(b.x + 3.5, b.y + b.h - 2.5, 2.6, 2.0, lit ? Rgb(150, 230, 255) : dim);
      canvas.FillRect(static_cast<int>(b.x + 5), static_cast<int>(b.y + 1), 1, static_cast<int>(b.h - 3),
                      lit ? Rgb(150, 230, 255) : dim);
      canvas.DrawLine({b.x + 5.5, b.y + 1.5}, {b.x + 8.5, b.y + 3.5}, 1.4, lit ? Rgb(150, 230, 255) : dim);
      break;
    case 19: canvas.FillCircle(cx, cy, 2.8, lit ? Rgb(120, 240, 140) : dim); break;
    case 20:  // wind: three gusts
      for (int i = 0; i < 3; ++i) {
        // The middle gust is two pixels shorter at each end: it runs from x + 3 to x + w - 5, the
        // others from x + 1 to x + w - 3.
        const double y = b.y + 1.5 + i * 3.2;
        canvas.DrawLine({b.x + 1 + (i % 2) * 2, y}, {b.x + b.w - 3 - (i == 1) * 2, y}, 1.3,
                        lit ? Rgb(220, 240, 255) : dim);
      }
      break;
    case 21:
      // The hearts' centres are 8 apart and each reaches 4.41 sideways, so they just overlap.
      // Together they span about x + 1.1 to x + 17.9, which needs a region 18 wide.
      DrawHeart(canvas, b.x + 5.5, cy, 4.2, lit ? Rgb(255, 92, 120) : dim);
      DrawHeart(canvas, b.x + 13.5, cy, 4.2, lit ? Rgb(255, 92, 120) : dim);
      break;
    case 22: {
      // The bonus lamp: a bulb on a socket.
      const Colour socket = Rgb(150, 156, 172);
      canvas.FillRect(static_cast<int>(b.x + 2), static_cast<int>(b.y + b.h - 4), static_cast<int>(b.w - 4),
                      4, socket);
      if (!lit) {
        canvas.FillCircle(cx, b.y + 5, 4.5, Rgb(96, 104, 128));
      } else if (look == LampLook::kPicture) {
        canvas.FillCircle(cx, b.y + 5, 5, Rgb(255, 120, 70));
        canvas.FillCircle(cx - 1.5, b.y + 3.5, 1.6, Rgb(255, 220, 170));
      } else {
        // A sign of the lamp's own colour: 6 x 8 pixels of it, and a small rim.
        const Colour sign = look == LampLook::kRed ? kLampRed : kLampBlack;
        // Painted after the socket, so all 48 pixels of the sign's colour stay whole whatever the
        // region's height; the rim starts on the row below them.
        canvas.FillRect(static_cast<int>(b.x + 2), static_cast<int>(b.y + 1), static_cast<int>(b.w - 4), 8,
                        sign);
        canvas.FillRect(static_cast<int>(b.x + 1), static_cast<int>(b.y + 9), static_cast<int>(b.w - 2), 1,
                        Rgb(255, 240, 200));
      }
      break;
    }
    default: break;
  }
}

// Everything is placed from the light's rectangle: the pump stands 4 pixels above it and rises 45
// more. Base, barrel, rod and handle each overlap the next by one pixel, so no seam shows.
void DrawPump(Canvas& canvas, const Rect& light, bool ready) {
  // The + 1 allows for the inclusive right edge: a light from 100 to 119 has its centre at 110.
  const double cx = (light.left + light.right + 1) / 2.0;
  const double bottom = light.top - 4;
  // Base, barrel, handle and hose.
  canvas.FillRoundedRect(cx - 18, bottom - 7, 36, 7, 3,
                         VerticalGradient(bottom - 7, Rgb(120, 130, 150), bottom, Rgb(80, 90, 110)));
  canvas.FillRoundedRect(cx - 7, bottom - 34, 14, 28, 4,
                         VerticalGradient(bottom - 34, Rgb(240, 84, 84), bottom - 6, Rgb(190, 50, 60)));
  canvas.FillRect(static_cast<int>(cx - 1), static_cast<int>(bottom - 42), 3, 9, Rgb(200, 206, 220));
  canvas.FillRoundedRect(cx - 12, bottom - 45, 24, 4, 2, Solid(Rgb(60, 66, 86)));
  canvas.DrawLine({cx + 7, bottom - 12}, {cx + 24, bottom - 16}, 3, Rgb(60, 66, 86));
  canvas.DrawLine({cx + 24, bottom - 16}, {cx + 31, bottom - 30}, 3, Rgb(60, 66, 86));
  // The light: a green bar while a shot can be taken.
  canvas.FillRoundedRect(light.left - 3, light.top - 2, light.right - light.left + 7,
                         light.bottom - light.top + 5, 2.5, Solid(Rgb(30, 36, 52)));
  canvas.FillRect(light.left, light.top, light.right - light.left + 1, light.bottom - light.top + 1,
                  ready ? Rgb(90, 240, 110) : Rgb(64, 74, 92));
  // Leaves one pixel free at each end, so the light's top row is not plain green while ready.
  if (ready) canvas.FillRect(light.left + 1, light.top, light.right - light.left - 1, 1, Rgb(200, 255, 200));
  const TextStyle style{1, false, false, 1};
  DrawText(canvas, light.right + 8, light.top - 3, ready ? "READY" : "WAIT",
           ready ? Rgb(160, 250, 170) : Rgb(130, 144, 170), style);
}

void DrawSmallButton(Canvas& canvas, const Rect& region, std::string_view caption) {
  const Area b = BoxOf(region);
  canvas.FillRoundedRect(b.x, b.y, b.w, b.h, 5,
                         VerticalGradient(b.y, Rgb(104, 206, 96), b.y + b.h, Rgb(52, 150, 62)));
  canvas.Fill(Outline(RoundedBox(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 4.5), 1), Rgb(36, 110, 48));
  canvas.FillRoundedRect(b.x + 3, b.y + 2, b.w - 6, 3, 1.5, Solid(Rgb(170, 236, 160)));
  // The caption sits one pixel below the middle, away from the gloss strip along the top.
  const TextStyle style{1, true, false, 1};
  DrawTextCentred(canvas, b.x + b.w / 2, b.y + b.h / 2 + 1, caption, Rgb(255, 255, 255), style);
}

void DrawWideButton(Canvas& canvas, const Rect& button, std::string_view caption) {
  const Area b = BoxOf(button);
  // This dark layer ends one row below the button's rectangle, while the face ends two rows above
  // its lower edge, leaving a dark edge three pixels deep. A button 40 high has its face on rows 0
  // to 37 and the dark layer down to row 40.
  canvas.FillRoundedRect(b.x, b.y + 2, b.w, b.h - 1, 9, Solid(Rgb(20, 60, 40)));
  canvas.FillRoundedRect(b.x, b.y, b.w, b.h - 2, 9,
                         VerticalGradient(b.y, Rgb(110, 214, 120), b.y + b.h, Rgb(40, 150, 80)));
  canvas.FillRoundedRect(b.x + 6, b.y + 3, b.w - 12, 4, 2, Solid(Rgb(176, 240, 176)));
  // The height counts both end rows: top 100 and bottom 139 make 40 and select 2.0, while one row
  // less selects 1.0.
  const TextStyle style{b.h >= 40 ? 2.0 : 1.0, true, false, 1};
  DrawTextCentred(canvas, b.x + b.w / 2, b.y + b.h / 2, caption, Rgb(255, 255, 255), style);
}

}  // namespace zephyrin
