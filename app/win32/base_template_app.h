#pragma once
// The application: runs the main dialog once, modally, and ends when it closes.
#include "platform/win32/win32_platform.h"
#include "toolkit/win_app.h"

namespace zephyrin {

class CBaseTemplateApp : public CWinApp {
 protected:
  bool InitInstance() override;

 private:
  Win32Platform platform_;
};

}  // namespace zephyrin
