#include "sim/lettering.h"

#include <algorithm>

#include "resources/art/colour_math.h"
#include "resources/art/letter_markers.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

constexpr TextStyle kCapitals{2, true, true, 1};
constexpr TextStyle kSmall{2, false, true, 1};

double Luma(Colour c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

// The marker's background (its corner) and its ink (its brightest pixel).
struct MarkerColours {
  Colour background = 0;
  Colour ink = 0;
};
MarkerColours ColoursOf(const Bitmap& marker) {
  MarkerColours colours{PixelOf(marker, 0, 0), PixelOf(marker, 0, 0)};
  for (int y = 0; y < marker.Height(); ++y)
    for (int x = 0; x < marker.Width(); ++x)
      if (Luma(PixelOf(marker, x, y)) > Luma(colours.ink)) colours.ink = PixelOf(marker, x, y);
  return colours;
}

// The whole letter of each marker, in the marker's own geometry (o: the marker's top-left corner).
Shape WholeLetter(int markerId, PointF o) {
  switch (markerId) {
    case 157: {  // C, opening to the right
      const Shape bowl = Outline(Circle(o.x + 9.5, o.y + 10.5, 6.5), 3.2);
      return Union(Union(Intersect(bowl, Box(o.x, o.y - 2, 9.5, 22)),
                         Intersect(bowl, Box(o.x + 9.5, o.y - 2, 9, 8.2))),
                   Intersect(bowl, Box(o.x + 9.5, o.y + 14.8, 9, 6)));
    }
    case 166:  // N, 17 pixels high
      return Union(
          Union(Box(o.x + 1.5, o.y, 3.2, 17), Segment({o.x + 3, o.y + 1.5}, {o.x + 15.1, o.y + 15.5}, 3.2)),
          Box(o.x + 13.5, o.y, 3.2, 17));
    case 167:
    case 168:  // d with its ascender
      return Union(Outline(Ellipse(o.x + 5, o.y + 6.5, 3.6, 3.6), 2.4), Box(o.x + 8.2, o.y - 4, 2.4, 15.3));
    case 173: {  // t
      const Shape foot =
          Intersect(Outline(Circle(o.x + 8.4, o.y + 6.2, 3.6), 2.4), Box(o.x + 4, o.y + 6.2, 8, 5));
      return Union(Union(Box(o.x + 3.6, o.y - 2, 2.4, 9), Box(o.x + 0.5, o.y + 2.6, 9, 2.2)), foot);
    }
    default: return {};
  }
}

// The search reports a match's centre as its top-left corner plus half its size, rounded down.
PointF TopLeft(const Bitmap& picture, Point centre) {
  return {static_cast<double>(centre.x - picture.Width() / 2),
          static_cast<double>(centre.y - picture.Height() / 2)};
}

void PlateBehind(Canvas& canvas, double left, double top, double right, double bottom, Colour colour) {
  canvas.FillRoundedRect(left - 1, top + 2, right - left + 2, bottom - top, 7, Solid(Darken(colour, 0.5)));
  canvas.FillRoundedRect(left, top, right - left, bottom - top, 7, Solid(colour));
}

}  // namespace

void DrawCapitalPlate(Canvas& canvas, int markerId, Point marker, std::string_view rest) {
  const Bitmap picture = DrawLetterMarker(markerId);
  if (!picture) return;
  const MarkerColours colours = ColoursOf(picture);
  const Colour shadow = Darken(colours.background, 0.45);
  const PointF o = TopLeft(picture, marker);
  const int letterBottom = static_cast<int>(o.y) + (markerId == 157 ? 19 : 17);
  const int textX = static_cast<int>(o.x) + 21;
  const int textTop = letterBottom - CapHeight(kCapitals);
  const TextSize size = MeasureText(rest, kCapitals);
  PlateBehind(canvas, o.x - 8, o.y - 5, textX + size.width + 10, letterBottom + 6, colours.background);
  const Shape letter = WholeLetter(markerId, o);
  canvas.Fill(Offset(letter, 1, 1), shadow);
  canvas.Fill(letter, colours.ink);
  DrawText(canvas, textX + 1, textTop + 1, rest, shadow, kCapitals);
  DrawText(canvas, textX, textTop, rest, colours.ink, kCapitals);
  canvas.Copy(picture, 0, 0, picture.Width(), picture.Height(), static_cast<int>(o.x), static_cast<int>(o.y));
}

void DrawSmallPlate(Canvas& canvas, int markerId, Point marker, std::string_view before,
                    std::string_view after) {
  const Bitmap picture = DrawLetterMarker(markerId);
  if (!picture) return;
  const MarkerColours colours = ColoursOf(picture);
  const PointF o = TopLeft(picture, marker);
  const int lineTop = static_cast<int>(o.y) - 3;  // the font's baseline meets the letter's
  const int beforeWidth = MeasureText(before, kSmall).width;
  const int beforeX = static_cast<int>(o.x) - 2 - beforeWidth;
  const int afterX = static_cast<int>(o.x) + picture.Width() + 3;
  const int afterWidth = after.empty() ? -3 : MeasureText(after, kSmall).width;
  PlateBehind(canvas, beforeX - 9, o.y - 7, afterX + afterWidth + 9, o.y + picture.Height() + 6,
              colours.background);
  canvas.Fill(WholeLetter(markerId, o), colours.ink);
  DrawText(canvas, beforeX, lineTop, before, colours.ink, kSmall);
  DrawText(canvas, afterX, lineTop, after, colours.ink, kSmall);
  canvas.Copy(picture, 0, 0, picture.Width(), picture.Height(), static_cast<int>(o.x), static_cast<int>(o.y));
}

}  // namespace zephyrin
