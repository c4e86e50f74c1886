#include "resources/art/empty_board.h"

#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"

namespace zephyrin {
namespace {

struct Cloud {
  double cx;
  double cy;
  double size;
};

// Spread over the sky, clear of the figure's corner.
constexpr Cloud kBuiltinClouds[] = {
    {92, 46, 1.0}, {300, 30, 1.3}, {474, 74, 0.9}, {196, 122, 0.75}, {396, 166, 1.1}, {138, 214, 0.6},
    {530, 232, 0.55},
};
constexpr Cloud kAltClouds[] = {
    {58, 104, 0.8}, {226, 50, 1.1}, {392, 118, 0.85}, {508, 34, 0.7}, {302, 212, 1.0}, {164, 186, 0.65},
    {482, 236, 0.9}, {120, 20, 0.5},
};

Shape PuffyCloud(const Cloud& c) {
  const double s = c.size;
  Shape shape = RoundedBox(c.cx - 36 * s, c.cy - 2 * s, 76 * s, 14 * s, 7 * s);
  shape = Union(shape, Circle(c.cx - 20 * s, c.cy, 12 * s));
  shape = Union(shape, Circle(c.cx - 3 * s, c.cy - 9 * s, 17 * s));
  shape = Union(shape, Circle(c.cx + 17 * s, c.cy - 3 * s, 13 * s));
  return Union(shape, Circle(c.cx + 30 * s, c.cy + 4 * s, 8 * s));
}

// Long and flat, in layers.
Shape LayeredCloud(const Cloud& c) {
  const double s = c.size;
  Shape shape = Ellipse(c.cx, c.cy + 4 * s, 52 * s, 7 * s);
  shape = Union(shape, Ellipse(c.cx - 12 * s, c.cy - 3 * s, 30 * s, 8 * s));
  return Union(shape, Ellipse(c.cx + 16 * s, c.cy - 7 * s, 20 * s, 7 * s));
}

// Cloud colours keep red at or below blue, like the sky.
void DrawBuiltinCloud(Canvas& canvas, const Cloud& c) {
  const Shape shape = PuffyCloud(c);
  const Paint paint =
      VerticalGradient(c.cy - 26 * c.size, Rgb(253, 254, 255), c.cy + 12 * c.size, Rgb(212, 228, 246));
  canvas.Fill(Grow(shape, 4), Rgb(236, 244, 252), Edge::kSmooth, 0.10);
  canvas.Fill(Grow(shape, 2), Rgb(240, 246, 253), Edge::kSmooth, 0.18);
  canvas.Fill(shape, paint);
}

// No cloud pixel is so white that the faint puff of a thing drawn over it leaves it as it was.
void DrawAltCloud(Canvas& canvas, const Cloud& c) {
  const Shape shape = LayeredCloud(c);
  canvas.Fill(Grow(shape, 3), Rgb(226, 238, 250), Edge::kSmooth, 0.25);
  canvas.Fill(shape,
              VerticalGradient(c.cy - 14 * c.size, Rgb(244, 248, 255), c.cy + 11 * c.size, Rgb(200, 218, 242)));
}

// A child with a balloon on a tuft of grass, 15 pixels high, in warm colours.
void DrawBuiltinFigure(Canvas& canvas) {
  canvas.Fill(Ellipse(53, 284, 27, 8.5), VerticalGradient(276, Rgb(120, 190, 76), 281, Rgb(80, 150, 58)));
  canvas.FillCircle(31.5, 277, 1.6, Rgb(255, 214, 64));
  canvas.FillCircle(75, 277.5, 1.4, Rgb(250, 246, 236));
  canvas.FillRect(46, 277, 2, 3, Rgb(96, 70, 54));  // legs
  canvas.FillRect(50, 277, 2, 3, Rgb(96, 70, 54));
  canvas.FillRoundedRect(45, 272, 8, 6, 2, Solid(Rgb(228, 86, 50)));  // shirt
  canvas.DrawLine({52.5, 273}, {58, 271}, 1.4, Rgb(246, 200, 160));      // raised arm
  canvas.FillCircle(49, 269.8, 2.9, Rgb(246, 202, 162));                // head
  canvas.Fill(Intersect(Circle(49, 269.8, 3.1), Box(45, 266, 9, 2.6)), Rgb(150, 86, 44));  // hair
  canvas.DrawLine({58.5, 271}, {64, 273.5}, 0.8, Rgb(150, 130, 110));   // string
  canvas.FillEllipse(65, 270, 3, 3.4, Rgb(232, 58, 72));                 // balloon
  canvas.FillCircle(64, 268.8, 0.9, Rgb(255, 176, 170));
}

// A child in an orange dress on a sand bank, holding a yellow balloon out to the left.
void DrawAltFigure(Canvas& canvas) {
  canvas.Fill(Ellipse(50, 285, 28, 8), VerticalGradient(277, Rgb(226, 196, 120), 281, Rgb(196, 160, 92)));
  canvas.FillCircle(76, 277.5, 1.4, Rgb(255, 110, 150));
  canvas.FillRect(60, 277, 2, 3, Rgb(110, 76, 60));  // legs
  canvas.FillRect(64, 277, 2, 3, Rgb(110, 76, 60));
  canvas.Fill(Polygon({{59, 271}, {66, 271}, {68, 278}, {57, 278}}), Rgb(250, 150, 40));  // dress
  canvas.DrawLine({59.5, 272.5}, {54, 270.5}, 1.4, Rgb(240, 196, 150));                    // arm
  canvas.FillCircle(62.5, 269.3, 2.7, Rgb(240, 196, 150));                                 // head
  canvas.Fill(Intersect(Circle(62.5, 269.3, 2.9), Box(58, 266, 9, 2.3)), Rgb(120, 70, 30));  // hair
  canvas.DrawLine({53.5, 270.5}, {43.5, 271}, 0.8, Rgb(160, 130, 100));                    // string
  canvas.FillEllipse(40, 270, 3.2, 3.4, Rgb(250, 196, 40));                                // balloon
  canvas.FillCircle(39, 268.8, 0.9, Rgb(255, 240, 190));
}

}  // namespace

Bitmap DrawEmptyBoard(ArtSet set) {
  Bitmap board = Bitmap::Create(kBoardWidth, kBoardHeight, 24);
  Canvas canvas(board);
  if (set == ArtSet::kAlt) {
    canvas.FillVerticalGradient(0, 0, kBoardWidth, kBoardHeight, Rgb(132, 196, 240), Rgb(222, 240, 252));
    for (const Cloud& cloud : kAltClouds) DrawAltCloud(canvas, cloud);
    DrawAltFigure(canvas);
    return board;
  }
  canvas.FillVerticalGradient(0, 0, kBoardWidth, kBoardHeight, Rgb(112, 178, 234), Rgb(202, 230, 250));
  for (const Cloud& cloud : kBuiltinClouds) DrawBuiltinCloud(canvas, cloud);
  DrawBuiltinFigure(canvas);
  return board;
}

}  // namespace zephyrin
