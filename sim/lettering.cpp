/*
 * Draws a plate of words in which one letter must match a marker picture exactly. DrawMarkerPlate
 * renders the picture, turns its found centre into a top-left corner, and takes both the whole
 * letter and the plate's two colours from that same marker, so the crop blends in. One of two
 * layouts then paints plate, letter and remaining words. The crop is copied on top last, since
 * later painting could change pixels that have to stay exact.
 */
#include "sim/lettering.h"

#include <string_view>

#include "resources/art/colour_math.h"
#include "resources/art/letter_markers.h"
#include "resources/art/letter_shapes.h"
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
// Scans the whole marker for the greatest luma. The strict comparison keeps the first of equal
// pixels, and a one-coloured marker gives the same ink as background. The picture must have a
// pixel at (0, 0).
MarkerColours ColoursOf(const Bitmap& marker) {
  MarkerColours colours{PixelOf(marker, 0, 0), PixelOf(marker, 0, 0)};
  for (int y = 0; y < marker.Height(); ++y)
    for (int x = 0; x < marker.Width(); ++x)
      if (Luma(PixelOf(marker, x, y)) > Luma(colours.ink)) colours.ink = PixelOf(marker, x, y);
  return colours;
}

// The words around the marker's letter.
struct Words {
  std::string_view before;
  std::string_view after;
};

// Each text leaves out the letter the marker supplies: for 173 in the alt set "ta" and "e off"
// surround a k. Only 157 looks at windy, and an unlisted id gives two empty texts.
Words WordsOf(int markerId, ArtSet set, bool windy) {
  const bool alt = set == ArtSet::kAlt;
  switch (markerId) {
    case 157:
      if (alt) return {"", windy ? "TRONG WIND!" : "TILL AIR"};
      return {"", windy ? "ROSSWIND!" : "ALM SKY"};
    case 166: return {"", alt ? "ELL FLOWN!" : "ICE FLYING!"};
    case 173: return alt ? Words{"ta", "e off"} : Words{"get se", ""};
    case 167: return alt ? Words{"well don", ""} : Words{"well playe", ""};
    case 168: return alt ? Words{"next tim", ""} : Words{"round ende", ""};
    default: return {};
  }
}

// The search reports a match's centre as its top-left corner plus half its size, rounded down.
PointF TopLeft(const Bitmap& picture, Point centre) {
  // Integer halves repeat that rounding: a picture 15 wide centred at x 100 starts at 100 - 7 =
  // 93, where 7.5 would place it half a pixel off.
  return {static_cast<double>(centre.x - picture.Width() / 2),
          static_cast<double>(centre.y - picture.Height() / 2)};
}

void PlateBehind(Canvas& canvas, double left, double top, double right, double bottom, Colour colour) {
  canvas.FillRoundedRect(left - 1, top + 2, right - left + 2, bottom - top, 7, Solid(Darken(colour, 0.5)));
  canvas.FillRoundedRect(left, top, right - left, bottom - top, 7, Solid(colour));
}

// A capital with the marker's centre at `marker`, followed by `rest`.
void DrawCapitalPlate(Canvas& canvas, const Bitmap& picture, const Letter& letter, PointF o,
                      std::string_view rest) {
  const MarkerColours colours = ColoursOf(picture);
  const Colour shadow = Darken(colours.background, 0.45);
  const int letterBottom = static_cast<int>(o.y) + letter.baseline;
  const int textX = static_cast<int>(o.x) + letter.advance;
  // The text's top is measured up from the letter's baseline, so the marker's letter and the
  // font's capitals stand on one line even when their heights differ.
  const int textTop = letterBottom - CapHeight(kCapitals);
  const TextSize size = MeasureText(rest, kCapitals);
  PlateBehind(canvas, o.x - 8, o.y - 5, textX + size.width + 10, letterBottom + 6, colours.background);
  canvas.Fill(Offset(letter.shape, 1, 1), shadow);
  canvas.Fill(letter.shape, colours.ink);
  DrawText(canvas, textX + 1, textTop + 1, rest, shadow, kCapitals);
  DrawText(canvas, textX, textTop, rest, colours.ink, kCapitals);
}

// A small letter with the marker's centre at `marker`, between `before` and `after`.
void DrawSmallPlate(Canvas& canvas, const Bitmap& picture, const Letter& letter, PointF o, Words words) {
  const MarkerColours colours = ColoursOf(picture);
  const int lineTop = static_cast<int>(o.y) + letter.baseline - CapHeight(kSmall);  // baselines meet
  const int beforeWidth = MeasureText(words.before, kSmall).width;
  const int beforeX = static_cast<int>(o.x) - 2 - beforeWidth;
  const int afterX = static_cast<int>(o.x) + letter.advance;
  // With no text after the letter, -3 pulls the right edge in: the plate then ends 6 pixels past
  // the letter's advance instead of 9.
  const int afterWidth = words.after.empty() ? -3 : MeasureText(words.after, kSmall).width;
  PlateBehind(canvas, beforeX - 9, o.y - 7, afterX + afterWidth + 9, o.y + picture.Height() + 6,
              colours.background);
  canvas.Fill(letter.shape, colours.ink);
  DrawText(canvas, beforeX, lineTop, words.before, colours.ink, kSmall);
  DrawText(canvas, afterX, lineTop, words.after, colours.ink, kSmall);
}

}  // namespace

void DrawMarkerPlate(Canvas& canvas, ArtSet set, const AnchorMarker& marker, bool windy) {
  const Bitmap picture = DrawLetterMarker(marker.pictureId, set);
  if (!picture) return;
  const PointF o = TopLeft(picture, marker.found);
  const Letter letter = WholeLetter(marker.pictureId, set, o);
  const Words words = WordsOf(marker.pictureId, set, windy);
  if (marker.pictureId == 157 || marker.pictureId == 166)
    DrawCapitalPlate(canvas, picture, letter, o, words.after);
  else
    DrawSmallPlate(canvas, picture, letter, o, words);
  canvas.Copy(picture, 0, 0, picture.Width(), picture.Height(), static_cast<int>(o.x), static_cast<int>(o.y));
}

}  // namespace zephyrin
