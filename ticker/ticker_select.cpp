/*
 * Keeps the items whose dates were read, whose show time is not used up, whose tag is wanted and
 * whose period holds the present moment, and joins their texts.
 */
#include "ticker/ticker_select.h"

#include <algorithm>

#include "ticker/local_seconds.h"

namespace zephyrin {
namespace {

int64_t Seconds(const TickerDateTime& time) {
  return LocalSeconds(time.year, time.month, time.day, time.hour, time.minute, 0);
}

}  // namespace

std::string SelectTickerText(const std::vector<TickerItem>& items, const std::vector<std::string>& tags,
                             int32_t elapsed, const LocalTime& now, int32_t daylightBiasMinutes) {
  // With a bias of 60, a clock at 14:30 is compared as 13:30.
  const int64_t nowSeconds = LocalSeconds(now.year, now.month, now.day, now.hour, now.minute, now.second) -
                             int64_t{daylightBiasMinutes} * 60;
  std::string out;
  for (const TickerItem& item : items) {
    if (!item.ValidFrom || !item.ValidUntil || elapsed >= item.ShowSeconds) continue;
    if (std::find(tags.begin(), tags.end(), item.Tag) == tags.end()) continue;
    // Both ends count: with no bias, "until 18:00" still shows at 18:00:00, not at 18:00:01.
    if (Seconds(*item.ValidFrom) > nowSeconds || nowSeconds > Seconds(*item.ValidUntil)) continue;
    if (!out.empty()) out += kTickerSeparator;
    out += item.Text;
  }
  return out;
}

}  // namespace zephyrin
