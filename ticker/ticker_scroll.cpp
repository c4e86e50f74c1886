#include "ticker/ticker_scroll.h"

#include "ticker/ticker_item.h"

namespace zephyrin {

std::string TickerScroll::Paint(std::string_view text, const FitCount& fits) {
  const size_t fitting = fits(text);
  if (fitting >= text.size()) return std::string(text);
  if (position_ >= text.size()) position_ = 0;
  std::string shown(text.substr(position_));
  if (shown.size() < fitting) {
    shown += kTickerSeparator;
    shown += text;
  }
  if (++position_ >= text.size()) position_ = 0;
  return shown;
}

}  // namespace zephyrin
