#include "resources/art/letter_markers.h"

#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"
#include "resources/art/letter_shapes.h"

namespace zephyrin {
namespace {

struct LetterColours {
  Colour capitalBackground;  // 157, 166
  Colour capitalInk;
  Colour smallBackground;  // 167, 173
  Colour smallInk;
};

constexpr LetterColours kBuiltinColours{Rgb(22, 86, 46), Rgb(255, 238, 142), Rgb(62, 156, 64), Rgb(234, 246, 222)};
constexpr LetterColours kAltColours{Rgb(16, 74, 60), Rgb(250, 224, 112), Rgb(80, 166, 90), Rgb(240, 252, 214)};

// Strokes of the built-in lettering, each in a small window of its letter.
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

Shape BuiltinStroke(int id) {
  switch (id) {
    case 157: return ArcOfC();
    case 166: return StemOfN();
    case 167: return BowlOfD();
    default: return CrossOfT();
  }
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

Bitmap DrawLetterMarker(int id, ArtSet set) {
  if (id == 168) {
    Bitmap grey = DrawLetterMarker(167, set);
    Canvas canvas(grey);
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, Grey(canvas.Pixel(x, y)));
    return grey;
  }
  if (id != 157 && id != 166 && id != 167 && id != 173) return {};
  const LetterColours& colours = set == ArtSet::kAlt ? kAltColours : kBuiltinColours;
  const bool capital = id == 157 || id == 166;
  // The built-in markers are drawn from their strokes, the alternative ones from the whole letter.
  const Shape stroke = set == ArtSet::kAlt ? WholeLetter(id, set, {0, 0}).shape : BuiltinStroke(id);
  if (capital) return DrawStroke(13, 12, colours.capitalBackground, colours.capitalInk, stroke, true);
  return DrawStroke(12, 11, colours.smallBackground, colours.smallInk, stroke, false);
}

}  // namespace zephyrin
