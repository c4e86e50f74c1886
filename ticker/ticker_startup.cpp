/*
 * Sets up and starts the ticker, with a check of the Ctrl key before each of the two steps.
 */
#include "ticker/ticker_startup.h"

#include <utility>

#include "ticker/ticker_defaults.h"

namespace zephyrin {

bool StartTickerUnlessCtrlHeld(StatusBarTicker& ticker, const Input& input, WindowHandle mainWindow,
                               std::string feedUrl) {
  if (input.IsKeyDown(keys::kControl)) return false;
  ticker.Init(mainWindow, kTickerHostControlId, std::move(feedUrl), TickerTags(), kTickerTextColour,
              kTickerBackColour);
  // Catches Ctrl pressed during Init; the ticker then stays set up but not started.
  if (input.IsKeyDown(keys::kControl)) return false;
  ticker.Start();
  return true;
}

}  // namespace zephyrin
