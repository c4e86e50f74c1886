#pragma once
// The ticker feed: records of five non-empty lines (valid from, valid until, seconds to show, tag, text).
#include <optional>
#include <string_view>
#include <vector>

#include "ticker/ticker_item.h"

namespace zephyrin {

// Splits `text` (UTF-8, a leading byte-order mark skipped) into items, replacing the contents of
// `items`. Lines end with LF, CR or CR LF; empty lines are skipped; a NUL ends the text; an incomplete
// last record is dropped; the texts are kept as they are, decoded only for drawing. Returns false when a
// date-time line has neither a blank nor a dash: parsing stops there and the complete items stay.
bool ParseTickerText(std::string_view text, std::vector<TickerItem>& items);

// A date-time line: "month/day/year", then after the first blank (or, without one, the first dash) and
// any further blanks and dashes, "hour:minute". A "PM" in the time part moves 1 to 11 o'clock to the
// afternoon; 12 with "AM" is midnight, 12 with "PM" noon. Nothing when a number is missing.
std::optional<TickerDateTime> ReadTickerDateTime(std::string_view line);

}  // namespace zephyrin
