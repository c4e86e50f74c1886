#pragma once
// A window's class name and title as UTF-8, whole.
#include <windows.h>

#include <string>

namespace zephyrin {

// Empty for no window. The title is the one the system keeps (GetWindowText), so a window
// of another process that hangs cannot block the caller.
std::string WindowClassName(HWND window);
std::string WindowTitle(HWND window);

}  // namespace zephyrin
