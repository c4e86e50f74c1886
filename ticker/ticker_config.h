#pragma once
// How the ticker is set up: where it shows, what it fetches, which news it accepts, its colours.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zephyrin {

struct TickerConfig {
  WindowHandle parent = kNoWindow;  // the main window
  int32_t hostControlId = 0;        // the control whose rectangle the ticker window takes
  std::string url;                  // address of the feed
  std::vector<std::string> tags;    // feed tags this program shows
  Colour textColour = 0;
  Colour backColour = 0;
};

}  // namespace zephyrin
