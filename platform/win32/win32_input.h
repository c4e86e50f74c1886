#pragma once
// The input port: SendInput, the cursor, the asynchronous key state and the screen metrics.
#include "platform/input.h"

namespace zephyrin {

class Win32Input : public Input {
 public:
  // Each event is one SendInput call with one INPUT record: no scan code, time 0, no extra
  // information; true when SendInput inserted it.
  bool SendMouse(const MouseEvent& event) override;
  bool SendKey(const KeyEvent& event) override;
  Point CursorPos() const override;
  void SetCursorPos(Point screen) override;
  bool IsKeyDown(int virtualKey) const override;
  bool ButtonsSwapped() const override;
  // Sizes from GetSystemMetrics; dots per inch from the screen's device context.
  ScreenMetrics Metrics() const override;
};

}  // namespace zephyrin
