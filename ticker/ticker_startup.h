#pragma once
// The news ticker's start at the end of the main window's initialisation.
#include <string>

#include "platform/geometry.h"
#include "platform/input.h"
#include "ticker/status_bar_ticker.h"

namespace zephyrin {

// Unless Ctrl is held down, sets the ticker up for the main window (host control 1010, the program's
// tags, white on red) with the feed at `feedUrl`, and, if Ctrl is still not held, starts it. Holding
// Ctrl while the program starts therefore runs it without news. Returns whether the ticker started.
bool StartTickerUnlessCtrlHeld(StatusBarTicker& ticker, const Input& input, WindowHandle mainWindow,
                               std::string feedUrl);

}  // namespace zephyrin
