#pragma once
// The auto-play time shown in the status line.
#include <string>

#include "platform/clock.h"

namespace zephyrin {

// The span from `start` to `now` as a time of day, "HH:MM:SS": hours wrap after 24, and a clock
// set back before `start` shows "00:00:00".
std::string FormatElapsed(const LocalTime& start, const LocalTime& now);

}  // namespace zephyrin
