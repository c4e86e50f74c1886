#pragma once
// From the downloaded feed to the items the ticker window shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ticker/ticker_item.h"

namespace zephyrin {

// Parses the body of the feed download (nothing when the download failed) into `items`. Returns the
// text that ends the ticker ("Failed to download ticker file", "Ticker file is empty"), or an empty
// view when there is at least one complete item.
std::string_view ReadTickerFeed(const std::optional<std::string>& body, std::vector<TickerItem>& items);

}  // namespace zephyrin
