#pragma once
// The Windows program's news ticker: the feed comes over WinHTTP, the news shows in the ticker window.
#include "ticker/status_bar_ticker.h"

namespace zephyrin {

class Win32StatusBarTicker : public StatusBarTicker {
 public:
  Win32StatusBarTicker();
};

}  // namespace zephyrin
