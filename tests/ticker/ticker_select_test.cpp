/*
 * Checks which items make up the ticker line at a given moment. An item shows when its tag is
 * among the accepted ones, the clock, taken back to standard time, lies in its validity period,
 * and the elapsed count is still below its show seconds. The tests build items with Item, pass
 * them through Select and compare the joined string, where an empty string means that nothing
 * shows. The last test covers LocalSeconds, which turns date and time fields into one count of
 * seconds.
 */
#include "ticker/ticker_select.h"

#include <gtest/gtest.h>

#include <limits>

#include "ticker/local_seconds.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_parse.h"

namespace zephyrin {
namespace {

// Noon in the middle of the default period of Item, so a test that is not about dates passes the
// date check.
constexpr LocalTime kNow{2019, 6, 15, 12, 0, 0, 0};

// The defaults describe an item that shows at kNow with nothing elapsed, so a test overrides just
// the condition it examines.
TickerItem Item(std::string text, std::string tag = "ZOVE", int32_t showSeconds = 60,
                TickerDateTime from = {2019, 6, 1, 0, 0}, TickerDateTime until = {2019, 6, 30, 23, 59}) {
  return TickerItem{from, until, showSeconds, std::move(tag), std::move(text)};
}

// Fixes the accepted tags to TickerTags() and defaults to the first moment at kNow, without
// daylight saving.
std::string Select(const std::vector<TickerItem>& items, int32_t elapsed = 0, LocalTime now = kNow,
                   int32_t daylightBiasMinutes = 0) {
  return SelectTickerText(items, TickerTags(), elapsed, now, daylightBiasMinutes);
}

TEST(SelectTickerText, TagsMatchExactly) {
  struct Case {
    const char* tag;
    bool shows;
  };
  // Case and blanks count: "Zove" and "ZOVE " are different tags from "ZOVE", and an empty tag
  // does not stand for everyone.
  for (const Case& c : {Case{"ZOVE", true}, Case{"ALL", true}, Case{"BALLOONBOUNCE", true},
                        Case{"PUZZLE", true}, Case{"Zove", false}, Case{"ZOVE ", false}, Case{" ALL", false},
                        Case{"OTHERGAME", false}, Case{"", false}}) {
    // The quotes in the message make a leading or trailing blank in the tag visible.
    EXPECT_EQ(Select({Item("news", c.tag)}), c.shows ? "news" : "") << '"' << c.tag << '"';
  }
}

TEST(SelectTickerText, ShowingItemsAreJoinedInFeedOrder) {
  EXPECT_EQ(Select({Item("first"), Item("second")}), "first ... second");
  // Items left out leave no separator behind: two of the five drop out, one by its tag and one by
  // zero show seconds, and two separators remain between the other three.
  EXPECT_EQ(Select({Item("a"), Item("hidden", "Zove"), Item("b", "ALL"), Item("gone", "ALL", 0), Item("c")}),
            "a ... b ... c");
  EXPECT_EQ(Select({Item("hidden", "Zove"), Item("only")}), "only");
  EXPECT_EQ(Select({}), "");
}

TEST(SelectTickerText, ValidityPeriodIncludesBothEndsInWholeSeconds) {
  const TickerDateTime from{2019, 6, 15, 9, 0};
  const TickerDateTime until{2019, 6, 15, 17, 30};
  struct Case {
    const char* name;
    LocalTime now;
    bool shows;
  };
  // Milliseconds are dropped, not rounded. 8:59:59.999 is still before a 9:00 start, and
  // 17:30:00.999 still belongs to a 17:30 end, which 17:30:01 has passed.
  const Case cases[] = {
      {"inside", {2019, 6, 15, 12, 0, 0, 0}, true},
      {"at the start", {2019, 6, 15, 9, 0, 0, 0}, true},
      {"a second before the start", {2019, 6, 15, 8, 59, 59, 999}, false},
      {"at the end", {2019, 6, 15, 17, 30, 0, 999}, true},
      {"a second after the end", {2019, 6, 15, 17, 30, 1, 0}, false},
      {"a day later", {2019, 6, 16, 12, 0, 0, 0}, false},
      {"a year earlier", {2018, 6, 15, 12, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Select({Item("news", "ZOVE", 60, from, until)}, 0, c.now), c.shows ? "news" : "") << c.name;
  }
}

TEST(SelectTickerText, ShowSecondsCountsRefreshes) {
  struct Case {
    int32_t showSeconds;
    int32_t elapsed;
    bool shows;
  };
  // An item shows while elapsed is less than its show seconds, so 3 covers the counts 0, 1 and 2.
  // Zero and negative values never show, and the last case holds the comparison to the top of the
  // int32_t range.
  for (const Case& c :
       {Case{3, 0, true}, Case{3, 1, true}, Case{3, 2, true}, Case{3, 3, false}, Case{3, 100, false},
        Case{1, 0, true}, Case{0, 0, false}, Case{-1, 0, false},
        Case{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() - 1, true}}) {
    EXPECT_EQ(Select({Item("news", "ZOVE", c.showSeconds)}, c.elapsed), c.shows ? "news" : "")
        << c.showSeconds << " at " << c.elapsed;
  }
}

TEST(SelectTickerText, FeedTimesAreStandardTime) {
  const std::vector<TickerItem> items{Item("news", "ZOVE", 60, {2019, 6, 15, 9, 0}, {2019, 6, 15, 10, 0})};
  // 9:30 on a clock an hour ahead for daylight saving is 8:30 standard time: not yet.
  EXPECT_EQ(Select(items, 0, {2019, 6, 15, 9, 30, 0, 0}, 60), "");
  // The same clock reading without the bias is inside the period, so it was the bias that hid the
  // item above.
  EXPECT_EQ(Select(items, 0, {2019, 6, 15, 9, 30, 0, 0}, 0), "news");
  // 10:30 less the 60 minutes is 9:30, inside the period; uncorrected it would lie half an hour
  // past the end.
  EXPECT_EQ(Select(items, 0, {2019, 6, 15, 10, 30, 0, 0}, 60), "news");
}

// A missing date hides the item; it does not make the period open at that end.
TEST(SelectTickerText, UnreadableDatesNeverShow) {
  TickerItem noStart = Item("a");
  noStart.ValidFrom.reset();
  TickerItem noEnd = Item("b");
  noEnd.ValidUntil.reset();
  EXPECT_EQ(Select({noStart, noEnd, Item("c")}), "c");
}

TEST(SelectTickerText, ParsedFeedEndToEnd) {
  std::vector<TickerItem> items;
  ASSERT_TRUE(
      ParseTickerText("6/1/2019 9:00 AM\r\n6/30/2019 11:59 PM\r\n120\r\nZOVE\r\nWelcome back!\r\n"
                      "6/15/2019 12:00 PM\r\n6/15/2019 12:00 PM\r\n5\r\nALL\r\nNoon only\r\n"
                      "6/15/2019 12:00 AM\r\n6/15/2019 12:30 AM\r\n5\r\nALL\r\nJust after midnight\r\n"
                      "6/1/2019 9:00 AM\r\n6/30/2019 11:59 PM\r\n120\r\nZove\r\nWrong case\r\n",
                      items));
  // At noon the second item is in its period, which is the single second 12:00:00. The third ended
  // at 0:30, and the fourth fails on the case of its tag.
  EXPECT_EQ(Select(items), "Welcome back! ... Noon only");
  EXPECT_EQ(Select(items, 0, {2019, 6, 15, 0, 10, 0, 0}), "Welcome back! ... Just after midnight");
  // After five refreshes the noon item has used up its 5 seconds, while the first still has most
  // of its 120.
  EXPECT_EQ(Select(items, 5), "Welcome back!");
  // Midnight on 1 July is one minute past the end of the longest period.
  EXPECT_EQ(Select(items, 0, {2019, 7, 1, 0, 0, 0, 0}), "");
}

TEST(LocalSeconds, CarriesOutOfRangeFieldsOver) {
  struct Case {
    const char* name;
    int64_t actual;
    int64_t expected;
  };
  // 18048 days after the epoch, times 86400 seconds.
  const int64_t june1 = 1559347200;  // 2019-06-01 00:00
  // Out-of-range fields move into the next larger unit in both directions. Month 18 of 2018 is
  // June 2019, month 0 is the December before, and day 0 is the last day of the previous month. 29
  // February becomes 1 March in a year without a leap day, which includes 2100 but not 2000.
  const Case cases[] = {
      {"epoch", LocalSeconds(1970, 1, 1, 0, 0, 0), 0},
      {"a known day", LocalSeconds(2019, 6, 1, 0, 0, 0), june1},
      {"before the epoch", LocalSeconds(1969, 12, 31, 23, 59, 59), -1},
      {"24:30", LocalSeconds(2019, 5, 31, 24, 30, 0), june1 + 30 * 60},
      {"day 0", LocalSeconds(2019, 6, 0, 0, 0, 0), june1 - 86400},
      {"month 13", LocalSeconds(2018, 18, 1, 0, 0, 0), june1},
      {"month 0", LocalSeconds(2020, 0, 1, 0, 0, 0), LocalSeconds(2019, 12, 1, 0, 0, 0)},
      {"month -11", LocalSeconds(2020, -11, 1, 0, 0, 0), LocalSeconds(2019, 1, 1, 0, 0, 0)},
      {"leap day", LocalSeconds(2020, 2, 29, 0, 0, 0), LocalSeconds(2020, 3, 1, 0, 0, 0) - 86400},
      {"no leap day", LocalSeconds(2019, 2, 29, 0, 0, 0), LocalSeconds(2019, 3, 1, 0, 0, 0)},
      {"no leap day in 2100", LocalSeconds(2100, 2, 29, 0, 0, 0), LocalSeconds(2100, 3, 1, 0, 0, 0)},
      {"leap day in 2000", LocalSeconds(2000, 2, 29, 0, 0, 0), LocalSeconds(2000, 3, 1, 0, 0, 0) - 86400},
      {"99:99", LocalSeconds(2019, 6, 1, 99, 99, 0), june1 + 99 * 3600 + 99 * 60},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Extreme fields must neither overflow nor upset the order. The largest year alone comes to
  // about 6.8 * 10^16 seconds, far beyond 32 bits but well within int64_t.
  EXPECT_GT(LocalSeconds(kMax, kMax, kMax, kMax, kMax, kMax),
            LocalSeconds(kMin, kMin, kMin, kMin, kMin, kMin));
  EXPECT_GT(LocalSeconds(99999, 13, 45, 0, 0, 0), LocalSeconds(2019, 6, 1, 0, 0, 0));
}

}  // namespace
}  // namespace zephyrin
