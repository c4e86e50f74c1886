#pragma once
// Input port: synthetic mouse and keyboard events, the cursor, the physical button state.
#include <cstdint>

#include "platform/geometry.h"

namespace zephyrin {

// Flags of a synthetic mouse event (the values of the platform's MOUSEEVENTF_* constants).
namespace mouse_flags {
inline constexpr uint32_t kMove = 0x0001;
inline constexpr uint32_t kLeftDown = 0x0002;
inline constexpr uint32_t kLeftUp = 0x0004;
inline constexpr uint32_t kRightDown = 0x0008;
inline constexpr uint32_t kRightUp = 0x0010;
inline constexpr uint32_t kMiddleDown = 0x0020;
inline constexpr uint32_t kMiddleUp = 0x0040;
inline constexpr uint32_t kVirtualDesk = 0x4000;
inline constexpr uint32_t kAbsolute = 0x8000;
}  // namespace mouse_flags

// Virtual-key codes and key event flags used by the program.
namespace keys {
inline constexpr int kLeftButton = 0x01;
inline constexpr int kRightButton = 0x02;
inline constexpr int kControl = 0x11;
inline constexpr int kZero = 0x30;
inline constexpr uint32_t kKeyUp = 0x0002;
}  // namespace keys

// One mouse INPUT record: dx and dy are 0..65535 for absolute moves.
struct MouseEvent {
  int32_t dx = 0;
  int32_t dy = 0;
  uint32_t flags = 0;
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// One keyboard INPUT record: a virtual key, no scan code.
struct KeyEvent {
  uint16_t virtualKey = 0;
  uint32_t flags = 0;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

struct ScreenMetrics {
  int32_t primaryWidth = 0;   // SM_CXSCREEN
  int32_t primaryHeight = 0;  // SM_CYSCREEN
  int32_t virtualLeft = 0;    // SM_XVIRTUALSCREEN ...
  int32_t virtualTop = 0;
  int32_t virtualWidth = 0;
  int32_t virtualHeight = 0;
  int32_t dpiX = 96;          // logical dots per inch of the screen
  int32_t dpiY = 96;
};

class Input {
 public:
  virtual ~Input() = default;
  // One SendInput call with one record each. False when the system did not insert the event
  // (a locked workstation, the secure desktop): nothing of it reached any window.
  [[nodiscard]] virtual bool SendMouse(const MouseEvent& event) = 0;
  [[nodiscard]] virtual bool SendKey(const KeyEvent& event) = 0;
  virtual Point CursorPos() const = 0;                  // screen coordinates
  virtual void SetCursorPos(Point screen) = 0;
  // The most significant bit of GetAsyncKeyState: the key or button is down now.
  virtual bool IsKeyDown(int virtualKey) const = 0;
  virtual bool ButtonsSwapped() const = 0;              // SM_SWAPBUTTON
  virtual ScreenMetrics Metrics() const = 0;
};

}  // namespace zephyrin
