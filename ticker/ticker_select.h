#pragma once
// Which news texts show now.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "ticker/ticker_item.h"

namespace zephyrin {

// The texts of the items, in feed order and joined with " ... ", whose tag is one of `tags` (exactly),
// whose validity period holds `now`, and whose ShowSeconds exceeds `elapsed` (the number of one-second
// refreshes done so far). Feed times are local standard time: `now` is the local wall-clock time and
// `daylightBiasMinutes` how far daylight saving puts that clock ahead of standard time (0 without it).
// An item whose date-times could not be read never shows.
std::string SelectTickerText(const std::vector<TickerItem>& items, const std::vector<std::string>& tags,
                             int32_t elapsed, const LocalTime& now, int32_t daylightBiasMinutes);

}  // namespace zephyrin
