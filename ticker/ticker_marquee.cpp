/*
 * Joins the selection of news with its scrolling: each selection also decodes the text to UTF-16,
 * so the more frequent paints only measure, scroll and draw.
 */
#include "ticker/ticker_marquee.h"

#include <limits>
#include <utility>

#include "platform/utf8.h"
#include "ticker/ticker_select.h"

namespace zephyrin {

TickerMarquee::TickerMarquee(std::vector<TickerItem> items, std::vector<std::string> tags)
    : items_(std::move(items)), tags_(std::move(tags)) {}

bool TickerMarquee::Select(const LocalTime& now, int32_t daylightBiasMinutes) {
  text_ = SelectTickerText(items_, tags_, refreshes_, now, daylightBiasMinutes);
  shown_ = Utf16FromUtf8(text_);
  return !text_.empty();
}

void TickerMarquee::Paint(TickerCanvas& canvas) {
  canvas.Draw(scroll_.Paint(shown_, [&canvas](std::u16string_view text) { return canvas.Fit(text); }));
}

bool TickerMarquee::Open(const LocalTime& now, int32_t daylightBiasMinutes) {
  return Select(now, daylightBiasMinutes);
}

bool TickerMarquee::Refresh(const LocalTime& now, int32_t daylightBiasMinutes) {
  // Selecting comes before counting, so Open and the first Refresh both use count 0.
  const bool showing = Select(now, daylightBiasMinutes);
  // Stops at the maximum, as overflowing a signed integer is undefined.
  if (refreshes_ < std::numeric_limits<int32_t>::max()) ++refreshes_;
  return showing;
}

}  // namespace zephyrin
