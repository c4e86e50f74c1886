/*
 * Paints an imitation browser window around the place where the game goes, and tells which part of
 * its top strip a point falls on. DrawBrowserWindow creates the bitmap and passes it through the
 * helpers, which draw over one another, so their order matters. The Bitmap and the Canvas they
 * receive are the same picture: plain rectangles are filled on the bitmap, shapes and text go
 * through the canvas. The hit test uses the same button width and strip height as the drawing, and
 * the two must change together.
 */
#include "sim/browser_chrome.h"

#include <algorithm>

#include "resources/art/canvas.h"
#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"
#include "sim/game_layout.h"
#include "sim/sprite.h"

namespace zephyrin {
namespace {

constexpr int32_t kButtonWidth = 46;
constexpr Colour kTabStrip = Rgb(222, 226, 233);
constexpr Colour kToolbar = Rgb(248, 249, 251);
constexpr Colour kPage = Rgb(233, 237, 245);
constexpr Colour kChromeInk = Rgb(50, 54, 64);
constexpr TextStyle kLabel{1, false, false, 1};

// The buttons are laid out from the right edge inwards: in a window 1024 wide, close starts at x =
// 978, maximise at 932 and minimise at 886.
void WindowButtons(Canvas& canvas, int32_t width) {
  const int32_t close = width - kButtonWidth;
  canvas.FillRect(close, 0, kButtonWidth, kBrowserTabsHeight - 4, Rgb(232, 70, 60));
  const double cy = (kBrowserTabsHeight - 4) / 2.0;
  canvas.DrawLine({close + 18.0, cy - 5}, {close + 28.0, cy + 5}, 1.3, Rgb(255, 255, 255));
  canvas.DrawLine({close + 28.0, cy - 5}, {close + 18.0, cy + 5}, 1.3, Rgb(255, 255, 255));
  const int32_t maximise = close - kButtonWidth;
  canvas.Fill(Outline(Box(maximise + 18, cy - 5, 10, 10), 1.2), kChromeInk);
  const int32_t minimise = maximise - kButtonWidth;
  canvas.FillRect(minimise + 18, static_cast<int>(cy), 10, 1, kChromeInk);
}

void Tab(Canvas& canvas, const BrowserLook& look) {
  // The tab ends 40 px before the three buttons, and at x = 300 at most: a width of 1024 gives
  // min(846, 300) = 300, a width of 400 gives 222.
  const int32_t right = std::min(look.width - 3 * kButtonWidth - 40, 300);
  // The shape is 36 high from y = 6, so it runs 6 px into the toolbar, which has the same colour,
  // and the two join without a seam.
  canvas.FillRoundedRect(8, 6, right - 8, kBrowserTabsHeight, 8, Solid(kToolbar));
  canvas.FillEllipse(24, 16, 5.5, 6.5, Rgb(232, 58, 72));
  canvas.FillEllipse(22, 13.5, 1.5, 2, Rgb(250, 190, 196));
  canvas.DrawLine({24, 22.5}, {25, 28}, 1, Rgb(128, 126, 136));
  std::string title = look.title;
  // The title starts at x = 38, so this room ends it 30 px before the tab's right edge, clear of
  // the closing cross. The width is measured with the dots included, so the shortened title still
  // fits once they are added.
  const int32_t room = right - 68;
  while (!title.empty() && MeasureText(title + "...", kLabel).width > room) title.pop_back();
  if (title != look.title) title += "...";
  DrawText(canvas, 38, 14, title, kChromeInk, kLabel);
  canvas.DrawLine({right - 20.0, 14}, {right - 13.0, 21}, 1.1, kChromeInk);
  canvas.DrawLine({right - 13.0, 14}, {right - 20.0, 21}, 1.1, kChromeInk);
  canvas.DrawLine({right + 14.0, 13}, {right + 14.0, 23}, 1.3, kChromeInk);
  canvas.DrawLine({right + 9.0, 18}, {right + 19.0, 18}, 1.3, kChromeInk);
}

void Toolbar(Bitmap& window, Canvas& canvas, const BrowserLook& look) {
  FillSolid(window, {0, kBrowserTabsHeight, look.width - 1, kBrowserToolbarBottom - 1}, kToolbar);
  const double cy = (kBrowserTabsHeight + kBrowserToolbarBottom) / 2.0;
  // Back, forward, reload.
  for (const double x : {20.0, 52.0}) {
    // Back points left in dark ink; forward points right in grey, as if there were no page to go
    // to.
    const double dir = x < 30 ? -1 : 1;
    canvas.DrawLine({x - 7, cy}, {x + 7, cy}, 1.5, x < 30 ? kChromeInk : Rgb(170, 174, 184));
    canvas.DrawLine({x + dir * 7, cy}, {x + dir * 2, cy - 5}, 1.5, x < 30 ? kChromeInk : Rgb(170, 174, 184));
    canvas.DrawLine({x + dir * 7, cy}, {x + dir * 2, cy + 5}, 1.5, x < 30 ? kChromeInk : Rgb(170, 174, 184));
  }
  // The reload ring is a circle cut down to its left half and its lower right quarter; the
  // arrowhead below sits in the open upper right quarter.
  canvas.Fill(
      Intersect(Outline(Circle(84, cy, 6.5), 1.5), Union(Box(70, cy - 10, 14, 20), Box(84, cy, 14, 10))),
      kChromeInk);
  canvas.Fill(Polygon({{86, cy - 9}, {90, cy - 5}, {85, cy - 3}}), kChromeInk);
  // The address field.
  const double left = 110;
  // The field keeps a width of at least 60 px, which takes effect in windows narrower than 226.
  const double right = std::max(left + 60.0, look.width - 56.0);
  canvas.FillRoundedRect(left, cy - 14, right - left, 28, 14, Solid(Rgb(233, 236, 241)));
  canvas.Fill(Outline(RoundedBox(left + 14, cy - 2, 9, 7, 1.5), 1.2), Rgb(90, 96, 110));
  canvas.Fill(Outline(Circle(left + 18.5, cy - 3, 3), 1.2), Rgb(90, 96, 110));
  DrawText(canvas, left + 32, cy - 4, look.address, kChromeInk, kLabel);
  for (int i = 0; i < 3; ++i) canvas.FillCircle(look.width - 26.0, cy - 6 + i * 6, 1.6, kChromeInk);
  FillSolid(window, {0, kBrowserToolbarBottom, look.width - 1, kBrowserToolbarBottom}, Rgb(206, 210, 218));
}

void Page(Bitmap& window, Canvas& canvas, const BrowserLook& look) {
  FillSolid(window, {0, kBrowserToolbarBottom + 1, look.width - 1, look.height - 1}, kPage);
  const Point f = look.frame;
  // The line of text sits 30 px above the frame but never less than 8 px below the toolbar: a
  // frame at y = 140 puts it at 110, one at y = 100 puts it at 84 instead of 70.
  DrawText(canvas, f.x, std::max(kBrowserToolbarBottom + 8, f.y - 30),
           "Zove Games  >  Arcade  >  Balloon Sky", Rgb(90, 100, 130), kLabel);
  // A soft shadow under the game, darker towards it.
  for (int i = 6; i >= 1; --i) {
    // The rings are shifted down, so the outermost (i = 6) reaches 4 px beyond the frame at the
    // sides, 2 above and 8 below. The strength grows from 0.05 there to 0.30 at i = 1.
    const Rect ring{f.x - i + 2, f.y - i + 4, f.x + layout::kFrameWidth + i - 3,
                    f.y + layout::kFrameHeight + i + 1};
    // The side strips leave out the corner pixels, which the top and bottom strips already hold;
    // otherwise the corners would be shaded twice.
    for (const Rect& side : {Rect{ring.left, ring.top, ring.right, ring.top},
                             Rect{ring.left, ring.bottom, ring.right, ring.bottom},
                             Rect{ring.left, ring.top + 1, ring.left, ring.bottom - 1},
                             Rect{ring.right, ring.top + 1, ring.right, ring.bottom - 1}})
      Shade(window, side, Rgb(90, 100, 130), 0.05 * (7 - i));
  }
}

}  // namespace

Bitmap DrawBrowserWindow(const BrowserLook& look) {
  // A width or height of zero or less becomes 1, so there is always a bitmap to draw on.
  Bitmap window = Bitmap::Create(std::max(look.width, 1), std::max(look.height, 1), 24);
  Canvas canvas(window);
  FillSolid(window, {0, 0, look.width - 1, kBrowserToolbarBottom}, kTabStrip);
  Page(window, canvas, look);
  Toolbar(window, canvas, look);
  // The tab comes after the toolbar, whose fill would otherwise cover its lower end.
  Tab(canvas, look);
  WindowButtons(canvas, look.width);
  const Colour border = Rgb(140, 146, 158);
  const int32_t r = look.width - 1, b = look.height - 1;
  // The border comes last because the page, the toolbar and the close button all reach the
  // window's edge.
  for (const Rect& side : {Rect{0, 0, r, 0}, Rect{0, b, r, b}, Rect{0, 0, 0, b}, Rect{r, 0, r, b}})
    FillSolid(window, side, border);
  return window;
}

ChromePart ChromePartAt(const BrowserLook& look, Point p) {
  // Only the 32 px high button strip counts as chrome; the toolbar is reported as page.
  if (p.y < 0 || p.y >= kBrowserTabsHeight - 4) return ChromePart::kPage;
  // Tested from the right, so each line needs only its left limit: at width 1024, x = 940 fails
  // 978, passes 932 and is maximise.
  if (p.x >= look.width - kButtonWidth) return ChromePart::kClose;
  if (p.x >= look.width - 2 * kButtonWidth) return ChromePart::kMaximize;
  if (p.x >= look.width - 3 * kButtonWidth) return ChromePart::kMinimize;
  return ChromePart::kCaption;
}

}  // namespace zephyrin
