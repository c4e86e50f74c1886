#include "ticker/ticker_marquee.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ticker/ticker_defaults.h"

namespace zephyrin {
namespace {

constexpr LocalTime kNow{2019, 6, 15, 12, 0, 0, 0};

TickerItem Item(std::string text, int32_t showSeconds, TickerDateTime from = {2019, 6, 1, 0, 0},
                TickerDateTime until = {2019, 6, 30, 23, 59}) {
  return TickerItem{from, until, showSeconds, "ZOVE", std::move(text)};
}

LocalTime SecondsAfter(LocalTime time, int32_t seconds) {
  time.second += seconds;  // stays within the minute in these tests
  return time;
}

size_t TenFit(std::string_view text) { return std::min<size_t>(text.size(), 10); }

TEST(TickerMarquee, ShowsForShowSecondsRefreshesThenGoes) {
  struct Case {
    int32_t showSeconds;
    bool opens;
    int32_t refreshesShowing;  // refreshes that still find something, before the one that ends it
  };
  for (const Case c : {Case{5, true, 5}, Case{1, true, 1}, Case{0, false, 0}, Case{-3, false, 0}}) {
    TickerMarquee marquee({Item("news", c.showSeconds)}, TickerTags());
    EXPECT_EQ(marquee.Open(kNow, 0), c.opens) << c.showSeconds;
    int32_t showing = 0;
    while (marquee.Refresh(SecondsAfter(kNow, showing + 1), 0) && showing < 100) ++showing;
    EXPECT_EQ(showing, c.refreshesShowing) << c.showSeconds;
    EXPECT_EQ(marquee.Text(), "") << c.showSeconds;
  }
}

TEST(TickerMarquee, EveryRefreshSelectsAtItsOwnTime) {
  // Valid from 12:00 to 12:01 (inclusive, whole minutes).
  TickerMarquee marquee({Item("soon", 100, {2019, 6, 15, 12, 0}, {2019, 6, 15, 12, 1})}, TickerTags());
  EXPECT_FALSE(marquee.Open({2019, 6, 15, 11, 59, 59, 0}, 0));
  EXPECT_TRUE(marquee.Refresh({2019, 6, 15, 12, 0, 0, 0}, 0));
  EXPECT_EQ(marquee.Text(), "soon");
  EXPECT_TRUE(marquee.Refresh({2019, 6, 15, 12, 1, 0, 0}, 0));
  EXPECT_FALSE(marquee.Refresh({2019, 6, 15, 12, 1, 1, 0}, 0));
  // Daylight saving puts the clock an hour ahead of the feed's standard time.
  EXPECT_TRUE(marquee.Refresh({2019, 6, 15, 13, 0, 30, 0}, 60));
}

TEST(TickerMarquee, ScrollRunsOnAcrossARefresh) {
  const std::string first = "0123456789abcdef";
  TickerMarquee marquee({Item(first, 100)}, TickerTags());
  ASSERT_TRUE(marquee.Open(kNow, 0));
  EXPECT_EQ(marquee.Paint(TenFit), first);
  EXPECT_EQ(marquee.Paint(TenFit), first.substr(1));
  EXPECT_EQ(marquee.Paint(TenFit), first.substr(2));

  // Refreshing to the same selection keeps the text running from where it was.
  ASSERT_TRUE(marquee.Refresh(SecondsAfter(kNow, 1), 0));
  EXPECT_EQ(marquee.Paint(TenFit), first.substr(3));
}

}  // namespace
}  // namespace zephyrin
