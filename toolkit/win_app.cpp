/*
 * Runs the program's main thread, with WM_QUIT's parameter as exit code.
 */
#include "toolkit/win_app.h"

#include <commctrl.h>

namespace zephyrin {

int CWinApp::Run(HINSTANCE instance) {
  instance_ = instance;
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  if (!InitInstance()) return 0;
  MSG message;
  // GetMessageW gives -1 on failure, which a plain truth test would take for a message.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace zephyrin
