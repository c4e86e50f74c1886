#pragma once
// What the ticker window shows over its life: the selection refreshed once a second and the scrolling
// text drawn at every paint.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "ticker/ticker_canvas.h"
#include "ticker/ticker_item.h"
#include "ticker/ticker_scroll.h"

namespace zephyrin {

class TickerMarquee {
 public:
  TickerMarquee(std::vector<TickerItem> items, std::vector<std::string> tags);

  // The selection when the window is created (no refresh done yet). True when there is something to show.
  bool Open(const LocalTime& now, int32_t daylightBiasMinutes);

  // The once-a-second refresh: selects with the number of refreshes done before this one, then counts
  // it. False when nothing is left to show, i.e. the window goes.
  bool Refresh(const LocalTime& now, int32_t daylightBiasMinutes);

  // One paint: the text at its scroll position (see TickerScroll), decoded from the feed's UTF-8 with
  // U+FFFD for bytes that are not, onto `canvas`. Each paint of a long text moves it on by one character.
  void Paint(TickerCanvas& canvas);

  const std::string& Text() const { return text_; }
  int32_t Refreshes() const { return refreshes_; }

 private:
  bool Select(const LocalTime& now, int32_t daylightBiasMinutes);

  std::vector<TickerItem> items_;
  std::vector<std::string> tags_;
  std::string text_;
  std::u16string shown_;  // text_ as drawn
  int32_t refreshes_ = 0;
  TickerScroll scroll_;
};

}  // namespace zephyrin
