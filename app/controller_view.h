#pragma once
// What the controller touches of the main window: the status line and the play buttons, the board
// preview, and two window handles.
#include "chrome/main_window_view.h"
#include "chrome/preview_view.h"
#include "platform/geometry.h"

namespace zephyrin {

struct ControllerView {
  MainWindowView& window;
  PreviewView& preview;
  // The main window, which owns the controller's timers.
  WindowHandle mainWindow = kNoWindow;
  // The AutoPlay button: holding the mouse on it never counts as the user taking over.
  WindowHandle autoPlayButton = kNoWindow;
};

}  // namespace zephyrin
