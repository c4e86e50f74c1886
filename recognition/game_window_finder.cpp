/*
 * Settles on one window per call, with a located game's anchor as the test that confirms it; the
 * loop ends at the first candidate that is neither main window nor desktop.
 */
#include "recognition/game_window_finder.h"

#include "recognition/window_discovery.h"

namespace zephyrin {

WindowHandle GameWindowFinder::FindGameWindow(Point anchor) {
  if (IsUsable(confirmed_)) return confirmed_;

  const WindowHandle desktopWindow = desktop_.DesktopWindow();
  for (const WindowHandle candidate : ListCandidateWindows(desktop_)) {
    if (candidate == mainWindow_ || candidate == desktopWindow) continue;
    const bool located = anchor != Point{0, 0};
    // While confirmed_ names another window the candidate goes untested; the branch below clears
    // it, so only a later call can confirm anew.
    if (located && confirmed_ == kNoWindow && IsAnchorUncovered(candidate, anchor)) confirmed_ = candidate;
    if (located && confirmed_ != candidate) {
      // The game was located in a window that is gone or covered at the anchor point.
      confirmed_ = kNoWindow;
      return kNoWindow;
    }
    return candidate;
  }
  return kNoWindow;
}

bool GameWindowFinder::IsUsable(WindowHandle window) const {
  return window != kNoWindow && desktop_.IsWindow(window) && desktop_.IsVisible(window) &&
         !desktop_.IsMinimized(window) && window != desktop_.DesktopWindow();
}

bool GameWindowFinder::IsAnchorUncovered(WindowHandle candidate, Point anchor) const {
  const Point screen = mouse_.WindowToScreen(candidate, anchor);
  // The window under the point may be a child, so its top-level ancestor is compared.
  return mouse_.TopLevelAncestor(desktop_.WindowFromPoint(screen)) == candidate;
}

}  // namespace zephyrin
