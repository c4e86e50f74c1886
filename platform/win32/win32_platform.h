#pragma once
// Owns one adapter of every port and hands them out as the Platform bundle.
#include "platform/platform.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_message_loop.h"
#include "platform/win32/win32_resources.h"
#include "platform/win32/win32_shell.h"

namespace zephyrin {

class Win32Platform {
 public:
  // resourceModule: the HINSTANCE whose bitmaps LoadBitmap reads; null for the executable.
  explicit Win32Platform(void* resourceModule = nullptr) : resources_(resourceModule) {}
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform& Ports() { return ports_; }
  // The concrete loop, for binding the main dialog (SetDialogWindow).
  Win32MessageLoop& Messages() { return messages_; }

 private:
  Win32Desktop desktop_;
  Win32Input input_;
  Win32Clock clock_;
  Win32MessageLoop messages_;
  Win32Shell shell_;
  Win32Resources resources_;
  Platform ports_{desktop_, input_, clock_, messages_, shell_, resources_};
};

}  // namespace zephyrin
