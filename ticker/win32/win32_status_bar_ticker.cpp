#include "ticker/win32/win32_status_bar_ticker.h"

#include <memory>

#include "platform/win32/win32_shell.h"
#include "ticker/win32/ticker_window.h"

namespace zephyrin {

// The shell adapter holds no state; the ticker thread owns one of its own so that it may run on
// while the program's ports are torn down at exit.
Win32StatusBarTicker::Win32StatusBarTicker() : StatusBarTicker(std::make_shared<Win32Shell>(), RunTickerWindow) {}

}  // namespace zephyrin
