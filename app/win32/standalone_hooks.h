#pragma once
// The main window's hooks while no controller drives it: nothing seen, nothing to hint.
#include "app/win32/main_window_hooks.h"

namespace zephyrin {

class StandaloneHooks : public MainWindowHooks, private PreviewSource {
 public:
  explicit StandaloneHooks(Shell& shell) : shell_(shell) {}

  const PreviewSource& Preview() const override { return *this; }
  Shell& ShellPort() override { return shell_; }

 private:
  const Bitmap* RegionSnapshot(size_t) const override { return nullptr; }
  Point AimBoardPoint() const override { return {0, 0}; }
  bool AlwaysHint() const override { return false; }

  Shell& shell_;
};

}  // namespace zephyrin
