#pragma once
// Picks the window the game is searched in: the confirmed game window while it stays usable,
// else the uppermost candidate. A window is confirmed once the located game's anchor point is
// seen uncovered in it; a located game whose anchor point is covered before that is given up.
#include "pixels/mouse_driver.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace zephyrin {

class GameWindowFinder {
 public:
  GameWindowFinder(const Desktop& desktop, const MouseDriver& mouse) : desktop_(desktop), mouse_(mouse) {}

  // The program's own main window, never a candidate.
  void SetMainWindow(WindowHandle window) { mainWindow_ = window; }
  WindowHandle MainWindow() const { return mainWindow_; }

  // The game window for the next search, or kNoWindow. `anchor` is the located game's anchor in
  // the previous game window ((0, 0): not located).
  WindowHandle FindGameWindow(Point anchor);

  WindowHandle ConfirmedGameWindow() const { return confirmed_; }

 private:
  bool IsUsable(WindowHandle window) const;
  bool IsAnchorUncovered(WindowHandle candidate, Point anchor) const;

  const Desktop& desktop_;
  const MouseDriver& mouse_;
  WindowHandle mainWindow_ = kNoWindow;
  WindowHandle confirmed_ = kNoWindow;
};

}  // namespace zephyrin
