#pragma once
// The ticker window: a child of the main window laid over the host control, where the selected news
// scrolls from right to left. It belongs to the ticker thread, which runs its message loop.
#include <string_view>
#include <vector>

#include "ticker/ticker_config.h"
#include "ticker/ticker_item.h"

namespace zephyrin {

inline constexpr wchar_t kTickerWindowClass[] = L"MyStatusBarClass";

// The ticker thread's second half: creates the window on the host control's rectangle (shown only if
// something is to show), repaints it every 150 ms and refreshes the selection every second, until a
// refresh finds nothing to show or the main window goes, which destroys it. Returns the text of a
// failure before the loop ("Wrong resource ID or window handle", ...), or empty.
std::string_view RunTickerWindow(const TickerConfig& config, std::vector<TickerItem> items);

}  // namespace zephyrin
