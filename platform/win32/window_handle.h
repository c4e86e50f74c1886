#pragma once
// Conversions between the port's opaque window identity and the platform's handle.
#include <windows.h>

#include "platform/geometry.h"

namespace zephyrin {

inline HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

}  // namespace zephyrin
