#include "platform/win32/win32_message_loop.h"

#include <windows.h>

#include "platform/win32/window_handle.h"

namespace zephyrin {

void Win32MessageLoop::SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) {
  // Without a window the system would make a thread timer with an id of its own choosing, which
  // KillTimer with our id could never stop.
  if (window == kNoWindow) return;
  ::SetTimer(ToHwnd(window), id, milliseconds, nullptr);
}

void Win32MessageLoop::KillTimer(WindowHandle window, uint32_t id) { ::KillTimer(ToHwnd(window), id); }

void Win32MessageLoop::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    const HWND dialog = ToHwnd(dialog_);
    if (dialog && IsWindow(dialog) && IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zephyrin
