/*
 * Joins the game to a window: input goes in with window points and times, a finished picture comes
 * out. Each input call first advances the game, then logs the input, and only then may pass it on.
 * Picture composes the browser's surroundings and the game's frame at page size, then zooms if
 * needed. PictureKey and NextChange tell a caller whether and when to paint again.
 */
#include "sim/game_window.h"

#include <algorithm>
#include <cstring>

#include "sim/game_layout.h"

namespace zephyrin {
namespace {

constexpr uint64_t kFrameInterval = 40;  // animation frames, milliseconds

const char* ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::kLeft: return "left";
    case MouseButton::kRight: return "right";
    case MouseButton::kMiddle: return "middle";
  }
  return "left";
}

// The log opens with the zoom the page is drawn at.
GameLog MakeLog(GameLog::Sink sink, Point origin, uint64_t now, int32_t zoom, int32_t dpi) {
  GameLog log(std::move(sink));
  log.SetFrameOrigin(origin);
  log.Page(now, zoom, dpi);
  return log;
}

BrowserLook AtPageSize(BrowserLook look, PixelSize page) {
  look.width = page.width;
  look.height = page.height;
  return look;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list, and they build on
// each other: the zoom gives the page size the chrome is drawn at, and the game keeps a reference
// to log_, which must therefore outlive it.
GameWindow::GameWindow(const GameSetup& setup, const BrowserLook& look, GameLog::Sink sink, uint64_t now,
                       const PageScale& scale)
    : look_(look),
      zoom_(PageZoomPercent(scale), {look.width, look.height}),
      pageLook_(AtPageSize(look, zoom_.PageSize())),
      log_(MakeLog(std::move(sink), look.frame, now, zoom_.Percent(), scale.dpi)),
      game_(setup, log_, now),
      renderer_(setup.art),
      chrome_(DrawBrowserWindow(pageLook_)),
      picture_(chrome_.Clone()),
      ignorePresses_(setup.ignorePresses) {
  if (!zoom_.Identity()) zoomed_ = Bitmap::Create(look.width, look.height, 24);
}

void GameWindow::MouseDown(Point window, MouseButton button, uint64_t now) {
  // Advancing first puts the log lines of animations that have ended before the line of this
  // input.
  game_.AdvanceTo(now);
  log_.Mouse(game_.Now(), "down", window, ButtonName(button));
  pressedAt_[static_cast<int>(button)] = game_.Now();
  if (button == MouseButton::kLeft && !ignorePresses_) game_.Press(ToFrame(window), now);
}

void GameWindow::MouseUp(Point window, MouseButton button, uint64_t now) {
  game_.AdvanceTo(now);
  // The hold is measured on the game's clock: down at 1000 and up at 2500 logs 1500, even when
  // presses are ignored.
  log_.Mouse(game_.Now(), "up", window, ButtonName(button),
             static_cast<int64_t>(game_.Now() - pressedAt_[static_cast<int>(button)]));
  if (button == MouseButton::kLeft && !ignorePresses_) game_.Release(ToFrame(window), now);
}

void GameWindow::MouseMove(Point window, uint64_t now) {
  game_.AdvanceTo(now);
  log_.Mouse(game_.Now(), "move", window, "");
  if (!ignorePresses_) game_.Hover(ToFrame(window), now);
}

// Keys are logged only; the game gets no more from them than the passing of time.
void GameWindow::Key(uint16_t virtualKey, bool down, uint64_t now) {
  game_.AdvanceTo(now);
  log_.Key(game_.Now(), virtualKey, down);
}

const Bitmap& GameWindow::Picture() {
  const Bitmap& frame = renderer_.Render(game_);
  // Copying the whole chrome wipes the previous frame, so nothing of it remains. The sizes agree
  // because picture_ began as a clone of chrome_.
  std::memcpy(picture_.Bits(), chrome_.Bits(), chrome_.SizeBytes());
  // The frame is clipped to the page. With a frame origin of x = -10, left is 0 and each row is
  // read from the frame's column 10.
  const int32_t left = std::max(0, look_.frame.x);
  const int32_t right = std::min(picture_.Width(), look_.frame.x + frame.Width());
  if (right > left) {
    for (int32_t y = std::max(0, look_.frame.y);
         y < std::min(picture_.Height(), look_.frame.y + frame.Height()); ++y)
      std::memcpy(picture_.TopRow(y) + left * 3, frame.TopRow(y - look_.frame.y) + (left - look_.frame.x) * 3,
                  static_cast<size_t>(right - left) * 3);
  }
  if (zoom_.Identity()) return picture_;
  zoom_.Draw(picture_, zoomed_);
  return zoomed_;
}

void GameWindow::PaintInto(Bitmap& canvas) {
  const Bitmap& picture = Picture();
  if (!canvas || canvas.BitsPerPixel() != 24) return;
  const size_t bytes = static_cast<size_t>(std::min(canvas.Width(), picture.Width())) * 3;
  for (int32_t y = 0; y < std::min(canvas.Height(), picture.Height()); ++y)
    std::memcpy(canvas.TopRow(y), picture.TopRow(y), bytes);
}

// While animating, the key changes once per 40 ms slot: at 85 ms the number is 85 / 40 + 1 = 3.
// The added 1 keeps the first slot apart from the 0 of a still picture.
uint64_t GameWindow::PictureKey() const {
  const uint64_t frameNumber = game_.Animating() ? game_.Now() / kFrameInterval + 1 : 0;
  return game_.Revision() * 0x9E3779B97F4A7C15ull ^ frameNumber;
}

std::optional<uint64_t> GameWindow::NextChange() const {
  // The start of the next slot, matching PictureKey: at 85 ms this gives 120.
  if (game_.Animating()) return (game_.Now() / kFrameInterval + 1) * kFrameInterval;
  return game_.NextDeadline();
}

}  // namespace zephyrin
