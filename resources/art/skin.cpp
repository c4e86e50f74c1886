#include "resources/art/skin.h"

#include "resources/art/button_faces.h"
#include "resources/art/canvas.h"
#include "resources/art/chrome_palette.h"
#include "resources/art/colour_math.h"
#include "resources/art/dpi_sheet.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

using namespace chrome;

// A raised panel: dark outline, a highlight along its top, a soft vertical gradient.
void DrawPanel(Canvas& canvas, int x, int y, int w, int h) {
  canvas.FillRoundedRect(x, y, w, h, 5, Solid(kEdgeDark));
  canvas.FillRoundedRect(x + 1, y + 1, w - 2, h - 2, 4, Solid(kEdgeLight));
  canvas.FillRoundedRect(x + 1, y + 2, w - 2, h - 3, 4, VerticalGradient(y + 2, kPanelTop, y + h, kPanelBottom));
}

// A sunken area: dark edge above and left, light edge below and right.
void DrawWell(Canvas& canvas, int x, int y, int w, int h, Colour fill) {
  canvas.FillRect(x, y, w, h, fill);
  canvas.Bevel(x, y, w, h, kEdgeDark, Mix(kEdgeLight, kPanelBottom, 0.3));
}

// The preview's background: a dark screen with a faint grid and corner marks around the
// place where the preview maps the board.
void DrawScreen(Canvas& canvas) {
  constexpr int x = 7, y = 10, w = 214, h = 179;
  DrawWell(canvas, x, y, w, h, kScreenBottom);
  canvas.FillVerticalGradient(x + 1, y + 1, w - 2, h - 2, kScreenTop, kScreenBottom);
  for (int gx = x + 13; gx < x + w - 1; gx += 16) canvas.Tint(gx, y + 1, 1, h - 2, kScreenGrid, 0.5);
  for (int gy = y + 13; gy < y + h - 1; gy += 16) canvas.Tint(x + 1, gy, w - 2, 1, kScreenGrid, 0.5);

  // The preview control sits at (8, 11) and maps the board to 187x94 pixels at (5, 37).
  constexpr int bx = 8 + 5, by = 11 + 37, bw = 187, bh = 94, arm = 7;
  const Colour mark = Rgb(54, 86, 116);
  for (const int cx : {bx, bx + bw - 1}) {
    for (const int cy : {by, by + bh - 1}) {
      const int dx = cx == bx ? 1 : -1;
      const int dy = cy == by ? 1 : -1;
      canvas.FillRect(dx > 0 ? cx : cx - arm + 1, cy, arm, 1, mark);
      canvas.FillRect(cx, dy > 0 ? cy : cy - arm + 1, 1, arm, mark);
    }
  }
}

void DrawDisplayAndStats(Canvas& canvas) {
  DrawPanel(canvas, 2, 0, 223, 231);
  DrawText(canvas, 10, 2, "DISPLAY", kLabel);
  const int ruleStart = 10 + MeasureText("DISPLAY").width + 5;
  canvas.FillRect(ruleStart, 5, 196 - ruleStart, 1, kLegend);
  canvas.FillCircle(205.5, 5.5, 2.2, kAccent);
  canvas.FillCircle(214.5, 5.5, 2.2, Rgb(236, 170, 40));
  DrawScreen(canvas);

  // Statistics rows: Games | Best, then Tokens; white text is drawn over them.
  DrawWell(canvas, 7, 190, 101, 15, kWell);
  DrawWell(canvas, 110, 190, 111, 15, kWell);
  DrawWell(canvas, 7, 209, 214, 18, kWell);
  const int legendWidth = MeasureText("STATS").width;
  DrawText(canvas, 220 - 4 - legendWidth, 214, "STATS", kLegend);
}

void DrawButtonPanel(Canvas& canvas) {
  DrawPanel(canvas, 2, kSkinCollapseOffset, 223, 70);
  // Each button face lies in a recess one pixel larger than itself, round the device pixels
  // that the button covers.
  const double s = canvas.Scale();
  const double w = canvas.ToDevice(kButtonFaceWidth) / s;
  const double h = canvas.ToDevice(kButtonFaceHeight) / s;
  for (const ButtonSlot slot : {kShowHintSlot, kAutoPlaySlot, kPlayHintSlot, kCollapseSlot})
    canvas.FillRoundedRect(canvas.ToDevice(slot.x) / s - 1, canvas.ToDevice(slot.y) / s - 1, w + 2, h + 2, 5,
                           Solid(kEdgeDark));
}

void DrawStatusBar(Canvas& canvas) {
  constexpr int top = 305;
  canvas.FillRect(0, top, kSkinWidth, 1, kEdgeDark);
  canvas.FillRect(0, top + 1, kSkinWidth, 1, Mix(kEdgeLight, kBar, 0.4));
  canvas.FillVerticalGradient(0, top + 2, kSkinWidth, kSkinHeight - top - 2, Rgb(22, 28, 38), kBar);
  canvas.FillCircle(4.5, 317.5, 2, kAccent);
}

}  // namespace

void PaintSkin(Canvas& canvas) {
  canvas.FillVerticalGradient(0, 0, kSkinWidth, kSkinHeight, kBodyTop, kBodyBottom);
  DrawDisplayAndStats(canvas);
  DrawButtonPanel(canvas);
  DrawStatusBar(canvas);
}

Bitmap DrawSkin(int32_t dpi) {
  Bitmap skin = SheetAtDpi(kSkinWidth, kSkinHeight, dpi);
  Canvas canvas(skin, {}, CanvasScaleFor(dpi));
  PaintSkin(canvas);
  return skin;
}

}  // namespace zephyrin
