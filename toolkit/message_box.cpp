/*
 * Converts UTF-8 text to wide temporaries, which live until MessageBoxW has returned.
 */
#include "toolkit/message_box.h"

#include "platform/win32/wide_text.h"

namespace zephyrin {

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  return MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), style);
}

}  // namespace zephyrin
