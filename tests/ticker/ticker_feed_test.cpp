/*
 * Checks which error text and how many items ReadTickerFeed gives for a downloaded body. The
 * second test feeds it oversized and malformed bodies and passes the items on to SelectTickerText
 * at a fixed time, because a record can be read without error and still not be due for showing.
 */
#include "ticker/ticker_feed.h"

#include <gtest/gtest.h>

#include "ticker/ticker_defaults.h"
#include "ticker/ticker_errors.h"
#include "ticker/ticker_select.h"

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
    // Starts with three stale items, so the counts prove that the old contents are dropped even
    // when reading fails.
    std::vector<TickerItem> items(3);
    EXPECT_EQ(ReadTickerFeed(c.body, items), c.error) << c.name;
    EXPECT_EQ(items.size(), c.items) << c.name;
  }
  // Spelled out here because the table compares against the constants and would follow any change
  // to them.
  EXPECT_EQ(kTickerDownloadFailed, "Failed to download ticker file");
  EXPECT_EQ(kTickerFileEmpty, "Ticker file is empty");
}

// Whatever the server sends, the ticker ends quietly or shows only what the feed's rules allow.
TEST(ReadTickerFeed, HostileBodiesEndTheTickerOrShowNothing) {
  constexpr size_t kBig = 10 * 1024 * 1024;
  const std::string tail = "\n120\nZOVE\nnews\n";
  const std::string record = "6/1/2019 9:00\n6/30/2019 9:00" + tail;
  struct Case {
    const char* name;
    std::string body;
    std::string_view error;
    std::string shown;  // at noon on 6/15/2019
  };
  // An empty error with nothing shown means the record was accepted but is not current. In the
  // 99:99 case the time carries over: 99 hours and 99 minutes after midnight on 6/14 is 4:39 on
  // 6/18, later than noon on 6/15.
  const Case cases[] = {
      {"10 MB without a line end", std::string(kBig, 'x'), kTickerFileEmpty, ""},
      {"10 MB of NULs", std::string(kBig, '\0'), kTickerFileEmpty, ""},
      {"10 MB of line ends", std::string(kBig, '\n'), kTickerFileEmpty, ""},
      {"a record behind a NUL", '\0' + record, kTickerFileEmpty, ""},
      {"month 13, day 45, year 99999", "13/45/99999 99:99\n13/45/99999 99:99" + tail, "", ""},
      {"99:99 carries past today", "6/14/2019 99:99\n6/30/2019 0:00" + tail, "", ""},
      {"an end in year 100000 is far away", "6/1/2019 0:00\n13/45/99999 99:99" + tail, "", "news"},
      {"unreadable date-times", "6/1/2019 -\n- 6/30/2019" + tail, "", ""},
      {"negative and huge numbers", "-1/-1/-1 -99:-99 PM\n1/1/-99999999999 0:00" + tail, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<TickerItem> items;
    EXPECT_EQ(ReadTickerFeed(c.body, items), c.error) << c.name;
    EXPECT_EQ(SelectTickerText(items, TickerTags(), 0, {2019, 6, 15, 12, 0, 0, 0}, 0), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace zephyrin
