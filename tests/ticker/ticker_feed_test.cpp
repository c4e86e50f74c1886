#include "ticker/ticker_feed.h"

#include <gtest/gtest.h>

#include "ticker/ticker_errors.h"

namespace zephyrin {
namespace {

TEST(ReadTickerFeed, NamesWhyTheTickerEnds) {
  const std::string record = "6/1/2019 9:00 AM\n6/30/2019 11:59 PM\n120\nZOVE\nnews\n";
  struct Case {
    const char* name;
    std::optional<std::string> body;
    std::string_view error;
    size_t items;
  };
  const Case cases[] = {
      {"download failed", std::nullopt, kTickerDownloadFailed, 0},
      {"empty body", std::string{}, kTickerFileEmpty, 0},
      {"no complete record", std::string("6/1/2019 9:00 AM\n6/30/2019 11:59 PM\n120\nZOVE\n"),
       kTickerFileEmpty, 0},
      {"not a feed", std::string("<html>\n<body>Not Found</body>\n</html>\n"), kTickerFileEmpty, 0},
      {"one record", record, "", 1},
      {"a bad date line after a record", record + "6/1/2019\n", "", 1},
  };
  for (const Case& c : cases) {
    std::vector<TickerItem> items(3);
    EXPECT_EQ(ReadTickerFeed(c.body, items), c.error) << c.name;
    EXPECT_EQ(items.size(), c.items) << c.name;
  }
  EXPECT_EQ(kTickerDownloadFailed, "Failed to download ticker file");
  EXPECT_EQ(kTickerFileEmpty, "Ticker file is empty");
}

}  // namespace
}  // namespace zephyrin
