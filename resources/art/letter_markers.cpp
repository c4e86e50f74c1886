#include "resources/art/letter_markers.h"

#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"

namespace zephyrin {
namespace {

constexpr Colour kDarkGreen = Rgb(22, 86, 46);
constexpr Colour kLightYellow = Rgb(255, 238, 142);
constexpr Colour kGreen = Rgb(62, 156, 64);
constexpr Colour kPale = Rgb(234, 246, 222);

// Strokes of the game's lettering, each in a small window of its letter.
Shape ArcOfC() {  // the upper left curve of a C, ending in a terminal
  const Shape bowl = Outline(Circle(9.5, 10.5, 6.5), 3.2);
  return Union(Intersect(bowl, Box(0, 0, 9.5, 13)), Intersect(bowl, Box(9.5, 0, 4, 6.2)));
}

Shape StemOfN() {  // the left stem of an N and the start of its diagonal
  return Union(Box(1.5, 0, 3.2, 12), Segment({3, 1.5}, {12.5, 12.5}, 3.2));
}

Shape BowlOfD() {  // the bowl of a d against its stem
  return Union(Outline(Ellipse(5, 6.5, 3.6, 3.6), 2.4), Box(8.2, 0, 2.4, 11));
}

Shape CrossOfT() {  // a t: stem, crossbar and the curl of its foot
  const Shape foot = Intersect(Outline(Circle(8.4, 6.2, 3.6), 2.4), Box(4, 6.2, 8, 5));
  return Union(Union(Box(3.6, 0, 2.4, 7), Box(0.5, 2.6, 9, 2.2)), foot);
}

Bitmap DrawStroke(int width, int height, Colour background, Colour ink, const Shape& stroke, bool shadow) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  Canvas canvas(picture);
  canvas.Clear(background);
  if (shadow) canvas.Fill(Offset(stroke, 1, 1), Darken(background, 0.45));
  canvas.Fill(stroke, ink);
  return picture;
}

}  // namespace

Bitmap DrawLetterMarker(int id) {
  if (id == 168) {
    Bitmap grey = DrawLetterMarker(167);
    Canvas canvas(grey);
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, Grey(canvas.Pixel(x, y)));
    return grey;
  }
  switch (id) {
    case 157: return DrawStroke(13, 12, kDarkGreen, kLightYellow, ArcOfC(), true);
    case 166: return DrawStroke(13, 12, kDarkGreen, kLightYellow, StemOfN(), true);
    case 167: return DrawStroke(12, 11, kGreen, kPale, BowlOfD(), false);
    case 173: return DrawStroke(12, 11, kGreen, kPale, CrossOfT(), false);
    default: return {};
  }
}

}  // namespace zephyrin
