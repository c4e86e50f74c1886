#include "ticker/ticker_marquee.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ticker/recording_canvas.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_feed.h"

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
  TickerMarquee marquee({Item("0123456789abcdef", 100)}, TickerTags());
  ASSERT_TRUE(marquee.Open(kNow, 0));
  RecordingCanvas canvas(10);
  for (int paint = 0; paint < 3; ++paint) marquee.Paint(canvas);

  // Refreshing to the same selection keeps the text running from where it was.
  ASSERT_TRUE(marquee.Refresh(SecondsAfter(kNow, 1), 0));
  marquee.Paint(canvas);
  EXPECT_EQ(canvas.drawn,
            (std::vector<std::u16string>{u"0123456789abcdef", u"123456789abcdef", u"23456789abcdef", u"3456789abcdef"}));
}

// From the feed's bytes to what the window draws: UTF-8 (after a byte-order mark or not) decoded to
// wide text, bytes that are not UTF-8 drawn as U+FFFD.
TEST(TickerMarquee, DrawsTheFeedsUtf8AsWideText) {
  const std::string dates = "6/1/2019 0:00\n6/30/2019 23:59\n100\nZOVE\n";
  struct Case {
    const char* name;
    std::string feed;
    std::u16string drawn;
  };
  const Case cases[] = {
      {"two-byte letters", dates + "Gr\xC3\xBC\xC3\x9F" "e", u"Gr\u00FC\u00DFe"},
      {"byte-order mark", "\xEF\xBB\xBF" + dates + "Gr\xC3\xBC\xC3\x9F" "e", u"Gr\u00FC\u00DFe"},
      {"three bytes and four", dates + "\xE2\x82\xAC \xE6\x97\xA5 \xF0\x9F\x8E\x88", u"\u20AC \u65E5 \U0001F388"},
      {"Latin-1 bytes", dates + "caf\xE9 \xFF", u"caf\uFFFD \uFFFD"},
      {"cut-off sequence", dates + "ab\xE2\x82", u"ab\uFFFD\uFFFD"},
      {"overlong slash and a surrogate", dates + "\xC0\xAF|\xED\xA0\x80", u"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
      {"two items", dates + "\xC3\xA4\n" + dates + "\xC3\xB6", u"\u00E4 ... \u00F6"},
  };
  for (const Case& c : cases) {
    std::vector<TickerItem> items;
    ASSERT_EQ(ReadTickerFeed(c.feed, items), "") << c.name;
    TickerMarquee marquee(std::move(items), TickerTags());
    EXPECT_TRUE(marquee.Open(kNow, 0)) << c.name;
    RecordingCanvas canvas(40);
    marquee.Paint(canvas);
    EXPECT_EQ(canvas.drawn, std::vector<std::u16string>{c.drawn}) << c.name;
  }
}

// A long text moves on by one character a paint, whatever its encoding's length.
TEST(TickerMarquee, ScrollsNonAsciiTextByCharacter) {
  // "ä€🎈b" and more: two, three and four bytes in UTF-8, the balloon a surrogate pair in UTF-16.
  TickerMarquee marquee({Item("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8E\x88" "bcd", 100)}, TickerTags());
  ASSERT_TRUE(marquee.Open(kNow, 0));
  RecordingCanvas canvas(3);
  for (int paint = 0; paint < 7; ++paint) marquee.Paint(canvas);
  EXPECT_EQ(canvas.drawn, (std::vector<std::u16string>{
                              u"\u00E4\u20AC\U0001F388bcd",
                              u"\u20AC\U0001F388bcd",
                              u"\U0001F388bcd",
                              u"bcd",
                              u"cd ... \u00E4\u20AC\U0001F388bcd",
                              u"d ... \u00E4\u20AC\U0001F388bcd",
                              u"\u00E4\u20AC\U0001F388bcd",  // back at the start after six characters
                          }));
}

}  // namespace
}  // namespace zephyrin
