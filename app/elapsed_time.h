#pragma once
// The auto-play time shown in the status line.
#include <string>

#include <cstdint>

namespace zephyrin {

// The span from the tick `start` to the tick `now` as a time of day, "HH:MM:SS": hours wrap after
// 24. Ticks run on however the wall clock is set (daylight saving, a clock put back or forward);
// the span is right across the tick's own wrap after 49.7 days.
std::string FormatElapsed(uint32_t start, uint32_t now);

}  // namespace zephyrin
