// Zephyrin's Windows entry point.
#include <windows.h>

#include "app/win32/base_template_app.h"

// Runs the application object; its result becomes the process's exit code.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  zephyrin::CBaseTemplateApp app;
  return app.Run(instance);
}
