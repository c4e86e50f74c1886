/*
 * Sends mouse and key events and reads cursor, key and screen state through direct Win32 calls,
 * keeping nothing between them and passing event flags unchanged, so the caller chooses press or
 * release.
 */
#include "platform/win32/win32_input.h"

#include <windows.h>

#include "platform/win32/gdi_handles.h"

namespace zephyrin {

bool Win32Input::SendMouse(const MouseEvent& event) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Relative motion, or 0 to 65535 across the screen when the flags hold MOUSEEVENTF_ABSOLUTE.
  input.mi.dx = event.dx;
  input.mi.dy = event.dy;
  input.mi.mouseData = 0;
  input.mi.dwFlags = event.flags;
  input.mi.time = 0;
  input.mi.dwExtraInfo = 0;
  return SendInput(1, &input, sizeof(INPUT)) == 1;
}

bool Win32Input::SendKey(const KeyEvent& event) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = event.virtualKey;
  input.ki.wScan = 0;
  input.ki.dwFlags = event.flags;
  input.ki.time = 0;
  input.ki.dwExtraInfo = 0;
  return SendInput(1, &input, sizeof(INPUT)) == 1;
}

Point Win32Input::CursorPos() const {
  POINT point{};
  if (!GetCursorPos(&point)) return {};
  return {point.x, point.y};
}

void Win32Input::SetCursorPos(Point screen) { ::SetCursorPos(screen.x, screen.y); }

bool Win32Input::IsKeyDown(int virtualKey) const {
  // The top bit means down now; the low bit, a press since an earlier call, is masked off.
  return (static_cast<unsigned short>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}

bool Win32Input::ButtonsSwapped() const { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

ScreenMetrics Win32Input::Metrics() const {
  ScreenMetrics metrics;
  metrics.primaryWidth = GetSystemMetrics(SM_CXSCREEN);
  metrics.primaryHeight = GetSystemMetrics(SM_CYSCREEN);
  // Negative when a monitor lies left of the primary one, whose corner is (0, 0).
  metrics.virtualLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
  metrics.virtualTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
  metrics.virtualWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  metrics.virtualHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const WindowDc screen(GetDesktopWindow());
  // Without a device context the dpi fields keep their ScreenMetrics defaults.
  if (screen) {
    metrics.dpiX = GetDeviceCaps(screen.get(), LOGPIXELSX);
    metrics.dpiY = GetDeviceCaps(screen.get(), LOGPIXELSY);
  }
  return metrics;
}

}  // namespace zephyrin
