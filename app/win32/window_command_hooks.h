#pragma once
// What the main window's own commands (options, Collapse, tray, help) need of the program.
#include <string>

#include "platform/geometry.h"
#include "settings/settings.h"

namespace zephyrin {

class WindowCommandHooks {
 public:
  virtual ~WindowCommandHooks() = default;

  // The program's settings record: the options dialog opens on it, and it is reloaded from the
  // file after OK.
  virtual Settings& ProgramSettings() = 0;
  // The executable's full path (UTF-8): the settings file, the sounds and the support library
  // lie beside it.
  virtual const std::string& ExecutablePath() const = 0;
  // Show Hint stays disabled while auto-play runs.
  virtual bool AutoPlayOn() const { return false; }
  // The game's window for a bug report; kNoWindow when none is known.
  virtual WindowHandle GameWindow() const { return kNoWindow; }
  // The monitors changed, or the window is shown again: it is kept whole on a monitor.
  virtual void KeepOnMonitor() {}
};

}  // namespace zephyrin
