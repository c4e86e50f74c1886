#pragma once
// The program a window's process runs.
#include <windows.h>

#include <optional>
#include <string>

namespace zephyrin::driver {

// Its full path; nothing when the process cannot be asked.
std::optional<std::wstring> ProcessImagePath(HWND window);

}  // namespace zephyrin::driver
