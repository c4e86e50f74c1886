#pragma once
// The news ticker's start-up hook, called by the main window at the end of its initialisation.
#include <string>

#include "platform/geometry.h"
#include "platform/input.h"
#include "ticker/status_bar_ticker.h"

namespace zephyrin {

// The variable that points the ticker at another feed address, for the end-to-end tests (a local
// server); users never need it.
inline constexpr char kTickerUrlVariable[] = "ZEPHYRIN_TICKER_URL";

// The feed address: on our web site, unless ZEPHYRIN_TICKER_URL is set and not empty.
std::string NewsTickerFeedUrl();

// Starts `ticker` for `mainWindow` unless Ctrl is held down (see StartTickerUnlessCtrlHeld). Returns
// whether it started.
bool StartNewsTicker(StatusBarTicker& ticker, const Input& input, WindowHandle mainWindow);

}  // namespace zephyrin
