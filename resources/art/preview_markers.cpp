/*
 * Draws two small red markers, a cut gem and a ring with a centre dot, on white sheets made for
 * the given dpi. Coordinates stay those of the 23 and 20 pixel designs, and the canvas scale
 * carries them to the sheet's resolution. Dark outlines go down before the reds that they frame.
 */
#include "resources/art/preview_markers.h"

#include "resources/art/canvas.h"
#include "resources/art/dpi_sheet.h"

namespace zephyrin {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kOutline = Rgb(112, 6, 18);

Bitmap WhiteSheet(int width, int height, int32_t dpi) {
  Bitmap sheet = SheetAtDpi(width, height, dpi);
  Canvas(sheet).Clear(kWhite);
  return sheet;
}

}  // namespace

Bitmap DrawPreviewGem(int32_t dpi) {
  Bitmap gem = WhiteSheet(23, 23, dpi);
  Canvas canvas(gem, {}, CanvasScaleFor(dpi));
  const PointF tip{11.5, 21.5};
  // Crown corners (top) and girdle (widest row).
  const PointF c0{6, 2}, c1{9, 2}, c2{14, 2}, c3{17, 2};
  // Crown and girdle mirror about the tip's column, x = 11.5 (6 + 17 = 9 + 14 = 23). Neighbouring
  // facets share these points, so moving one opens no gap between them.
  const PointF g0{1.5, 8.5}, g1{7, 8.5}, g2{16, 8.5}, g3{21.5, 8.5};

  // A hard dark rim first: the smoothed facets then blend into it, never into the white.
  canvas.Fill(Grow(Polygon({c0, c3, g3, tip, g0}), 0.9), kOutline, Edge::kHard);
  canvas.Fill(Polygon({c0, c1, g1, g0}), Rgb(240, 76, 84));
  canvas.Fill(Polygon({c1, c2, g2, g1}), Rgb(255, 124, 124));
  canvas.Fill(Polygon({c2, c3, g3, g2}), Rgb(222, 40, 52));
  canvas.Fill(Polygon({g0, g1, tip}), Rgb(216, 30, 44));
  canvas.Fill(Polygon({g1, g2, tip}), Rgb(188, 18, 32));
  canvas.Fill(Polygon({g2, g3, tip}), Rgb(146, 10, 24));
  canvas.DrawLine({3, 8.5}, {20, 8.5}, 0.8, Rgb(255, 168, 160));  // girdle glint
  canvas.FillCircle(10.5, 4.8, 1.2, Rgb(255, 226, 222));
  return gem;
}

Bitmap DrawPreviewRing(int32_t dpi) {
  Bitmap ring = WhiteSheet(20, 20, dpi);
  Canvas canvas(ring, {}, CanvasScaleFor(dpi));
  constexpr double c = 10, radius = 7.4;
  // Centred on the same radius, a band 4.3 wide under one 2.4 wide leaves (4.3 - 2.4) / 2 = 0.95
  // of dark rim on both sides.
  canvas.Fill(Outline(Circle(c, c, radius), 4.3), kOutline, Edge::kHard);
  canvas.DrawRing(c, c, radius, 2.4, Rgb(236, 36, 40));
  canvas.Fill(Outline(Circle(c, c, radius - 0.6), 0.7), Rgb(255, 120, 116), Edge::kSmooth, 0.8);
  canvas.FillCircle(c, c, 2.7, kOutline, Edge::kHard);
  canvas.FillCircle(c, c, 1.8, Rgb(236, 36, 40));
  return ring;
}

}  // namespace zephyrin
