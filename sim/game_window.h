#pragma once
// The game in its browser-like window: what both front ends drive. Input arrives in window
// coordinates (relative to the window's outer top-left corner) with the time of the front end's
// clock in milliseconds; the picture is the whole window. The page (browser chrome and game) is
// drawn at the zoom its scale gives (page_zoom.h); the look's frame and the ground truth are in
// page coordinates, which are the window's at 100 %. Every input is written to the log as
// received, in window coordinates.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "sim/browser_chrome.h"
#include "sim/game.h"
#include "sim/game_log.h"
#include "sim/game_renderer.h"
#include "sim/ground_truth.h"
#include "sim/page_zoom.h"

namespace zephyrin {

enum class MouseButton { kLeft, kRight, kMiddle };

class GameWindow {
 public:
  // `look` gives the window's outer size.
  GameWindow(const GameSetup& setup, const BrowserLook& look, GameLog::Sink sink = {}, uint64_t now = 0,
             const PageScale& scale = {});
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void MouseDown(Point window, MouseButton button, uint64_t now);
  void MouseUp(Point window, MouseButton button, uint64_t now);
  void MouseMove(Point window, uint64_t now);
  void Key(uint16_t virtualKey, bool down, uint64_t now);
  void AdvanceTo(uint64_t now) { game_.AdvanceTo(now); }

  // The whole window at the game's present moment.
  const Bitmap& Picture();
  // Copies the picture into a 24-bit canvas (clipped to both).
  void PaintInto(Bitmap& canvas);

  // Changes whenever the picture does: with the state, and with time while something moves.
  uint64_t PictureKey() const;
  // When the picture next changes by itself (the next animation frame, at most 40 ms on), if ever.
  std::optional<uint64_t> NextChange() const;

  GroundTruth Truth() const { return TruthOf(game_.State(), look_.frame); }
  const Game& game() const { return game_; }
  const BrowserLook& Look() const { return look_; }
  // What of the browser window a window point is on.
  ChromePart PartAt(Point window) const { return ChromePartAt(pageLook_, zoom_.ToPage(window)); }
  bool ForcingSucceeded() const { return renderer_.LastForcingSucceeded(); }

 private:
  Point ToFrame(Point window) const {
    const Point page = zoom_.ToPage(window);
    return {page.x - look_.frame.x, page.y - look_.frame.y};
  }

  const BrowserLook look_;
  const PageZoom zoom_;
  const BrowserLook pageLook_;  // the look laid out at the page's size
  GameLog log_;
  Game game_;
  GameRenderer renderer_;
  Bitmap chrome_;
  Bitmap picture_;  // the page
  Bitmap zoomed_;   // the page as the window shows it, unless that is the page itself
  uint64_t pressedAt_[3] = {0, 0, 0};
  const bool ignorePresses_;
};

}  // namespace zephyrin
