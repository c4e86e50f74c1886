#pragma once
// The program behind the main window. The window does the chrome's part of start-up, timers and
// commands and asks these hooks for the rest; the assistant's controller answers them
// (AssistantHooks).
#include <cstdint>

#include "app/win32/window_command_hooks.h"
#include "chrome/main_window_view.h"
#include "chrome/preview_view.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/shell.h"

namespace zephyrin {

class MainWindowHooks : public WindowCommandHooks {
 public:
  virtual ~MainWindowHooks() = default;

  // Start-up, once the preview is bound and before the status texts: the blank signature, the
  // random seed, the settings, the controller's flags and the main window's handle.
  virtual void Start(WindowHandle mainWindow, MainWindowView& window, PreviewView& preview) {
    (void)mainWindow, (void)window, (void)preview;
  }
  // Read after Start: whether the window goes topmost, and the start-up sound.
  virtual bool AlwaysOnTop() const { return false; }
  virtual void PlayStartSound() {}

  // Start-up's last step: the controller's first timers.
  virtual void StartTimers() {}
  // The main window's timers, but the tray's: the controller's.
  virtual void OnTimer(uint32_t id) { (void)id; }
  // The main window's commands (buttons and menus); true when handled.
  virtual bool OnCommand(int id) { return (void)id, false; }

  virtual Shell& ShellPort() = 0;
  // The keyboard state the news ticker's start reads (Ctrl held: no ticker), and the screen's
  // resolution the window is sized for.
  virtual const Input& InputPort() const = 0;
};

}  // namespace zephyrin
