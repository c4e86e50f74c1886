#include "ticker/ticker_feed.h"

#include "ticker/ticker_errors.h"
#include "ticker/ticker_parse.h"

namespace zephyrin {

std::string_view ReadTickerFeed(const std::optional<std::string>& body, std::vector<TickerItem>& items) {
  items.clear();
  if (!body) return kTickerDownloadFailed;
  ParseTickerText(*body, items);  // a stop at a bad date line keeps the items before it
  return items.empty() ? kTickerFileEmpty : std::string_view{};
}

}  // namespace zephyrin
