#pragma once
// The main window's hooks while no controller drives it: the settings are loaded and the topmost
// state and the start-up sound follow them; nothing is seen, so there is nothing to hint.
#include <string>
#include <utility>

#include "app/win32/main_window_hooks.h"
#include "settings/settings.h"

namespace zephyrin {

class StandaloneHooks : public MainWindowHooks, private PreviewSource {
 public:
  // modulePath: the executable's full path (UTF-8); the settings file and the sound sit beside it.
  StandaloneHooks(Shell& shell, Settings& settings, std::string modulePath)
      : shell_(shell), settings_(settings), modulePath_(std::move(modulePath)) {}

  void Start(WindowHandle, MainWindowView&, PreviewView&) override;
  bool AlwaysOnTop() const override { return settings_.AlwaysOnTop; }
  void PlayStartSound() override;

  Settings& ProgramSettings() override { return settings_; }
  const std::string& ExecutablePath() const override { return modulePath_; }

  const PreviewSource& Preview() const override { return *this; }
  Shell& ShellPort() override { return shell_; }

 private:
  const Bitmap* RegionSnapshot(size_t) const override { return nullptr; }
  Point AimBoardPoint() const override { return {0, 0}; }
  bool AlwaysHint() const override { return settings_.AlwaysHint; }

  Shell& shell_;
  Settings& settings_;
  std::string modulePath_;
};

}  // namespace zephyrin
