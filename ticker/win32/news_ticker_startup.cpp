/*
 * Chooses the feed address and passes it to the start-up routine that checks Ctrl.
 */
#include "ticker/win32/news_ticker_startup.h"

#include <cstdlib>

#include "site/maker_site.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_startup.h"

namespace zephyrin {

std::string NewsTickerFeedUrl() {
  const char* address = std::getenv(kTickerUrlVariable);
  // getenv gives null for an unset variable, so the pointer is tested before its first character.
  if (address && *address) return address;
  return MakerPage(kTickerFeedPath);
}

bool StartNewsTicker(StatusBarTicker& ticker, const Input& input, WindowHandle mainWindow) {
  return StartTickerUnlessCtrlHeld(ticker, input, mainWindow, NewsTickerFeedUrl());
}

}  // namespace zephyrin
