#pragma once
// One news item of the ticker feed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephyrin {

// A date-time as the feed writes it, local standard time, seconds 0. Fields are kept as read (after the
// afternoon rule); out-of-range values carry over when the date-time is converted to seconds.
struct TickerDateTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  friend bool operator==(const TickerDateTime&, const TickerDateTime&) = default;
};

struct TickerItem {
  std::optional<TickerDateTime> ValidFrom;   // empty when the line's numbers could not be read
  std::optional<TickerDateTime> ValidUntil;  // empty when the line's numbers could not be read
  int32_t ShowSeconds = 0;                   // shows while the refresh count is below this
  std::string Tag;
  std::string Text;
};

// What runs between two texts shown in one line, and between a scrolling text's end and its start.
inline constexpr std::string_view kTickerSeparator = " ... ";
inline constexpr std::u16string_view kTickerSeparatorWide = u" ... ";

}  // namespace zephyrin
