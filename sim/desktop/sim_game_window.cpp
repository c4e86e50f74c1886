/*
 * Puts the game window on the simulated desktop by connecting a GameWindow to a desktop window
 * through painter, mouse, key and time callbacks. The callbacks take the time from the desktop's
 * clock, pass the event on and then call Refresh, which asks for a repaint only if the picture's
 * key differs from the one last painted. The callbacks hold a pointer to this object, and the
 * desktop is held by reference, so it must outlive the object.
 */
#include "sim/desktop/sim_game_window.h"

namespace zephyrin {
namespace {

MouseButton ButtonOf(SimButton button) {
  switch (button) {
    case SimButton::Left: return MouseButton::kLeft;
    case SimButton::Right: return MouseButton::kRight;
    case SimButton::Middle: return MouseButton::kMiddle;
  }
  return MouseButton::kLeft;
}

}  // namespace

SimGameWindow::SimGameWindow(SimDesktop& desktop, const SimGameWindowSpec& options)
    : desktop_(desktop),
      sink_(options.sink),
      window_(
          options.setup, options.look,
          [this](const std::string& line) {
            // The log callback uses lines_ and sink_, which must therefore stay declared before
            // window_: members are built in that order, and window_ receives the callback while it
            // is being built.
            lines_.push_back(line);
            if (sink_) sink_(line);
          },
          desktop.clock.Elapsed(), options.scale) {
  const Rect rect{options.position.x, options.position.y, options.position.x + options.look.width,
                  options.position.y + options.look.height};
  handle_ = desktop_.windows.Create(
      {.className = options.className, .title = options.look.title, .rect = rect, .dpi = options.scale.dpi});
  desktop_.windows.SetPainter(handle_, [this](Bitmap& canvas) {
    window_.AdvanceTo(desktop_.clock.Elapsed());
    window_.PaintInto(canvas);
    // The key is noted only here, after painting, so shownKey_ stands for what is really on the
    // canvas and not for what was merely asked for.
    shownKey_ = window_.PictureKey();
  });
  desktop_.windows.OnMouse(handle_, [this](const SimMouse& mouse) {
    const SimTime now = desktop_.clock.Elapsed();
    switch (mouse.action) {
      case SimMouse::Action::Move: window_.MouseMove(mouse.local, now); break;
      case SimMouse::Action::Down: window_.MouseDown(mouse.local, ButtonOf(mouse.button), now); break;
      case SimMouse::Action::Up: window_.MouseUp(mouse.local, ButtonOf(mouse.button), now); break;
    }
    Refresh(now);
  });
  desktop_.windows.OnKey(handle_, [this](const KeyEvent& key) {
    const SimTime now = desktop_.clock.Elapsed();
    // The flag marks a release, so a clear flag is passed on as a key press.
    window_.Key(key.virtualKey, (key.flags & keys::kKeyUp) == 0, now);
    Refresh(now);
  });
  desktop_.windows.OnTime(handle_, [this](SimTime now) { Refresh(now); });
}

// The window must not outlive the object its callbacks point to. It may already have been closed
// on the desktop, hence the test.
SimGameWindow::~SimGameWindow() {
  if (desktop_.windows.IsWindow(handle_)) desktop_.windows.Destroy(handle_);
}

void SimGameWindow::Refresh(SimTime now) {
  window_.AdvanceTo(now);
  if (window_.PictureKey() != shownKey_) desktop_.windows.Invalidate(handle_);
}

// Advances the game first, so the answer fits the present time even if nothing has been repainted
// since.
GroundTruth SimGameWindow::Truth() {
  window_.AdvanceTo(desktop_.clock.Elapsed());
  return window_.Truth();
}

Point SimGameWindow::ToScreen(Point window) const {
  const Rect rect = desktop_.windows.WindowRect(handle_);
  return {rect.left + window.x, rect.top + window.y};
}

}  // namespace zephyrin
