#include "resources/art/game_button.h"

#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

enum class Corner { kRound, kCut };
enum class Shading {
  kGloss,  // a light line under the top of the frame, a soft shade above the bottom
  kInset,  // a dark line under the top of the frame, a light one above the bottom
};

// One look of the button. Frame colours stay within 35 per channel of kGameButtonFrame and
// face colours outside it, so the game's frame test sees the frame and not the face.
struct ButtonLook {
  ArtSet set;
  int markerId;
  int markerWidth;
  int markerHeight;
  int markerTop;  // first button row in the marker
  double frame;   // frame width
  Corner corner;
  double radius;      // of a round corner, or the cut of a cut one
  double frameSplit;  // the frame's shade starts this far down, as a share of the height
  Colour frameColour;
  Colour frameShade;  // the frame's lower part
  Colour faceTop;
  Colour faceBottom;
  Shading shading;
  Colour caption;
};

constexpr ButtonLook kLooks[] = {
    // Start screen: the plain button.
    {ArtSet::kBuiltin, 998, 7, 23, 1, 3, Corner::kRound, 6, 0.5, Rgb(255, 150, 0), Rgb(236, 128, 4),
     Rgb(255, 236, 118), Rgb(255, 200, 34), Shading::kGloss, kGameButtonCaption},
    // Game-over screen: a slimmer frame.
    {ArtSet::kBuiltin, 997, 6, 25, 0, 2, Corner::kRound, 5, 0.5, Rgb(250, 142, 6), Rgb(232, 124, 10),
     Rgb(255, 226, 84), Rgb(250, 194, 24), Shading::kGloss, kGameButtonCaption},
    // The button under the mouse: a lighter face.
    {ArtSet::kBuiltin, 996, 7, 25, 0, 3, Corner::kRound, 6, 0.5, Rgb(255, 164, 24), Rgb(244, 140, 12),
     Rgb(255, 246, 160), Rgb(255, 214, 70), Shading::kGloss, kGameButtonCaption},
    // The alternative set: cut corners, a face that lightens downwards, frames of the other width.
    {ArtSet::kAlt, 998, 7, 23, 1, 2, Corner::kCut, 5, 0, Rgb(242, 134, 14), Rgb(226, 120, 24),
     Rgb(246, 196, 22), Rgb(255, 244, 172), Shading::kInset, Rgb(2, 2, 2)},
    {ArtSet::kAlt, 997, 6, 25, 0, 3, Corner::kCut, 4, 0, Rgb(250, 140, 30), Rgb(236, 124, 22),
     Rgb(240, 190, 30), Rgb(255, 238, 150), Shading::kInset, Rgb(2, 2, 2)},
    {ArtSet::kAlt, 996, 7, 25, 0, 2, Corner::kCut, 5, 0, Rgb(252, 156, 26), Rgb(238, 136, 20),
     Rgb(250, 206, 40), Rgb(255, 250, 196), Shading::kInset, Rgb(2, 2, 2)},
};

const ButtonLook* LookFor(int markerId, ArtSet set) {
  for (const ButtonLook& look : kLooks)
    if (look.markerId == markerId && look.set == set) return &look;
  return nullptr;
}

Shape CutBox(double x, double y, double w, double h, double cut) {
  return Polygon({{x + cut, y},
                  {x + w - cut, y},
                  {x + w, y + cut},
                  {x + w, y + h - cut},
                  {x + w - cut, y + h},
                  {x + cut, y + h},
                  {x, y + h - cut},
                  {x, y + cut}});
}

// The outline of the button, or of its face `inset` pixels inside. A round face's corners are a
// pixel rounder than the frame's inner edge; a cut face's cut keeps the frame as wide on the slant.
Shape Body(const ButtonLook& look, double x, double y, double w, double h, double inset) {
  const double width = w - 2 * inset;
  const double height = h - 2 * inset;
  if (look.corner == Corner::kRound)
    return RoundedBox(x + inset, y + inset, width, height, inset > 0 ? look.radius - inset + 1 : look.radius);
  return CutBox(x + inset, y + inset, width, height, look.radius - inset * 0.4);
}

}  // namespace

void DrawGameButton(Canvas& canvas, Point marker, int markerId, std::string_view caption, ArtSet set) {
  const ButtonLook* look = LookFor(markerId, set);
  if (!look) return;
  const double x = marker.x + kGameButtonFromMarker.x;
  const double y = marker.y + kGameButtonFromMarker.y;
  const double w = kGameButtonWidth;
  const double h = kGameButtonHeight;
  const double f = look->frame;

  canvas.FillRect(static_cast<int>(x), static_cast<int>(y), kGameButtonWidth, kGameButtonHeight,
                  kGameButtonBackdrop);
  canvas.Fill(Body(*look, x, y, w, h, 0),
              VerticalGradient(y + h * look->frameSplit, look->frameColour, y + h, look->frameShade));
  const double faceTop = y + f;
  const double faceHeight = h - 2 * f;
  canvas.Fill(Body(*look, x, y, w, h, f),
              VerticalGradient(faceTop, look->faceTop, faceTop + faceHeight, look->faceBottom));
  if (look->shading == Shading::kGloss) {
    canvas.Fill(RoundedBox(x + f + 3, faceTop + 1, w - 2 * f - 6, 2, 1), Lighten(look->faceTop, 0.6));
    canvas.Fill(RoundedBox(x + f + 2, faceTop + faceHeight - 3, w - 2 * f - 4, 2, 1),
                Darken(look->faceBottom, 0.06));
  } else {
    canvas.Fill(Box(x + f + 2, faceTop, w - 2 * f - 4, 1), Darken(look->faceTop, 0.12));
    canvas.Fill(Box(x + f + 4, faceTop + faceHeight - 2, w - 2 * f - 8, 1), Lighten(look->faceBottom, 0.5));
  }

  const TextStyle style{2, false, false, 1};
  DrawTextCentred(canvas, x + w / 2, y + h / 2, caption, look->caption, style);
}

Bitmap DrawPrimaryMarker(int markerId, ArtSet set) {
  const ButtonLook* look = LookFor(markerId, set);
  if (!look) return {};
  Bitmap button = Bitmap::Create(kGameButtonWidth, kGameButtonHeight, 24);
  Canvas canvas(button);
  DrawGameButton(canvas, {-kGameButtonFromMarker.x, -kGameButtonFromMarker.y}, markerId, "", set);
  return Crop(button, 0, look->markerTop, look->markerWidth, look->markerHeight);
}

}  // namespace zephyrin
