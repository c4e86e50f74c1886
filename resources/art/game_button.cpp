#include "resources/art/game_button.h"

#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

// One look of the button. Frame colours stay within 35 per channel of kGameButtonFrame and
// face colours outside it, so the game's frame test sees the frame and not the face.
struct ButtonLook {
  int markerId;
  int markerWidth;
  int markerHeight;
  int markerTop;  // first button row in the marker
  double frame;   // frame width
  double radius;
  Colour frameColour;
  Colour frameShade;  // the frame's lower half
  Colour faceTop;
  Colour faceBottom;
};

constexpr ButtonLook kLooks[] = {
    // Start screen: the plain button.
    {998, 7, 23, 1, 3, 6, Rgb(255, 150, 0), Rgb(236, 128, 4), Rgb(255, 236, 118), Rgb(255, 200, 34)},
    // Game-over screen: a slimmer frame.
    {997, 6, 25, 0, 2, 5, Rgb(250, 142, 6), Rgb(232, 124, 10), Rgb(255, 226, 84), Rgb(250, 194, 24)},
    // The button under the mouse: a lighter face.
    {996, 7, 25, 0, 3, 6, Rgb(255, 164, 24), Rgb(244, 140, 12), Rgb(255, 246, 160), Rgb(255, 214, 70)},
};

const ButtonLook* LookFor(int markerId) {
  for (const ButtonLook& look : kLooks)
    if (look.markerId == markerId) return &look;
  return nullptr;
}

}  // namespace

void DrawGameButton(Canvas& canvas, Point marker, int markerId, std::string_view caption) {
  const ButtonLook* look = LookFor(markerId);
  if (!look) return;
  const double x = marker.x + kGameButtonFromMarker.x;
  const double y = marker.y + kGameButtonFromMarker.y;
  const double w = kGameButtonWidth;
  const double h = kGameButtonHeight;
  const double f = look->frame;

  canvas.FillRect(static_cast<int>(x), static_cast<int>(y), kGameButtonWidth, kGameButtonHeight,
                  kGameButtonBackdrop);
  canvas.Fill(RoundedBox(x, y, w, h, look->radius), VerticalGradient(y + h / 2, look->frameColour, y + h,
                                                                     look->frameShade));
  const double faceTop = y + f;
  const double faceHeight = h - 2 * f;
  canvas.Fill(RoundedBox(x + f, faceTop, w - 2 * f, faceHeight, look->radius - f + 1),
              VerticalGradient(faceTop, look->faceTop, faceTop + faceHeight, look->faceBottom));
  // A gloss line under the top of the frame and a soft shade above the bottom.
  canvas.Fill(RoundedBox(x + f + 3, faceTop + 1, w - 2 * f - 6, 2, 1), Lighten(look->faceTop, 0.6));
  canvas.Fill(RoundedBox(x + f + 2, faceTop + faceHeight - 3, w - 2 * f - 4, 2, 1), Darken(look->faceBottom, 0.06));

  const TextStyle style{2, false, false, 1};
  DrawTextCentred(canvas, x + w / 2, y + h / 2, caption, kGameButtonCaption, style);
}

Bitmap DrawPrimaryMarker(int markerId) {
  const ButtonLook* look = LookFor(markerId);
  if (!look) return {};
  Bitmap button = Bitmap::Create(kGameButtonWidth, kGameButtonHeight, 24);
  Canvas canvas(button);
  DrawGameButton(canvas, {-kGameButtonFromMarker.x, -kGameButtonFromMarker.y}, markerId, "");
  return Crop(button, 0, look->markerTop, look->markerWidth, look->markerHeight);
}

}  // namespace zephyrin
