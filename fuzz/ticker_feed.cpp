// Any feed body, any refresh count, any clock: parsing stays inside the text and gives clean items, the
// feed reader agrees with the parser, and selection and scrolling give bounded texts.
// Input: separator, elapsed count, year, month, day, hour, minute, second, daylight bias in minutes and
// the window's width in characters, each ended by the separator, then the feed's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/clock.h"
#include "platform/utf8.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_feed.h"
#include "ticker/ticker_item.h"
#include "ticker/ticker_parse.h"
#include "ticker/ticker_scroll.h"
#include "ticker/ticker_select.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  using namespace std::string_view_literals;
  FuzzFields fields(data, size);
  const int32_t elapsed = fields.Int();
  LocalTime now;
  now.year = fields.Int();
  now.month = fields.Int();
  now.day = fields.Int();
  now.hour = fields.Int();
  now.minute = fields.Int();
  now.second = fields.Int();
  const int32_t daylightBias = fields.Int();
  const int32_t width = fields.Int();
  const ExactCopy feed(fields.Rest());

  std::vector<TickerItem> items;
  ParseTickerText(feed.View(), items);
  size_t textBytes = 0;
  for (const TickerItem& item : items) {
    FUZZ_CHECK(!item.Text.empty());
    FUZZ_CHECK(item.Text.find_first_of("\r\n\0"sv) == std::string::npos);
    FUZZ_CHECK(item.Tag.find_first_of("\r\n\0"sv) == std::string::npos);
    textBytes += item.Text.size() + kTickerSeparator.size();
  }

  std::vector<TickerItem> fed;
  const std::string_view error = ReadTickerFeed(std::string(feed.View()), fed);
  FUZZ_CHECK(fed.size() == items.size());
  FUZZ_CHECK(error.empty() == !items.empty());

  const std::string shown = SelectTickerText(items, TickerTags(), elapsed, now, daylightBias);
  FUZZ_CHECK(shown.size() <= textBytes);
  // No item shows for ever, and none without a tag of ours.
  constexpr int32_t kForever = std::numeric_limits<int32_t>::max();
  FUZZ_CHECK(SelectTickerText(items, TickerTags(), kForever, now, daylightBias).empty());
  FUZZ_CHECK(SelectTickerText(items, {}, elapsed, now, daylightBias).empty());

  // Drawn as UTF-16; a character of the scroll is a code point, never half a surrogate pair.
  const std::u16string wide = Utf16FromUtf8(shown);
  TickerScroll scroll;
  const auto fits = [width](std::u16string_view text) {
    return width < 0 ? size_t{0} : std::min(text.size(), static_cast<size_t>(width));
  };
  for (int paint = 0; paint < 3; ++paint) {
    const std::u16string painted = scroll.Paint(wide, fits);
    FUZZ_CHECK(painted.size() <= 2 * wide.size() + kTickerSeparatorWide.size());
    FUZZ_CHECK(wide.empty() || scroll.Position() < wide.size());
    FUZZ_CHECK(painted.empty() || painted[0] < 0xDC00 || painted[0] > 0xDFFF);
  }
  return 0;
}
