#pragma once
// The application object: the program's entry point hands it the instance and runs it.
#include <windows.h>

namespace zephyrin {

class CWnd;

class CWinApp {
 public:
  CWinApp() = default;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp() = default;

  // Initialises the common controls, then InitInstance; when that returns true, runs the
  // thread's message loop until WM_QUIT. The process exit code.
  int Run(HINSTANCE instance);

  HINSTANCE Instance() const { return instance_; }
  CWnd* MainWindow() const { return mainWindow_; }

 protected:
  // False ends the application at once (a dialog program runs its dialog in here).
  virtual bool InitInstance() { return false; }
  void SetMainWindow(CWnd* window) { mainWindow_ = window; }

 private:
  HINSTANCE instance_ = nullptr;
  CWnd* mainWindow_ = nullptr;
};

}  // namespace zephyrin
