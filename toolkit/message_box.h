#pragma once
// The system's message box, with UTF-8 text.
#include <windows.h>

#include <string_view>

namespace zephyrin {

// Shows the box modally over `owner` (MB_ style flags) and returns the button pressed.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

}  // namespace zephyrin
