/*
 * Pins down how feed text becomes ticker items. A record is five non-empty lines: start date, end
 * date, show seconds, tag and text. ParseTickerText replaces the contents of the vector it is
 * given and returns false when a date line stops it early, leaving the records completed before
 * that line in place. ReadTickerDateTime and LeadingInteger, which read single lines, are also
 * tested on their own. The last two tests run huge and random input and check what must hold for
 * whatever items come out.
 */
#include "ticker/ticker_parse.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "ticker/decimal.h"

namespace zephyrin {
namespace {

using namespace std::string_literals;

// Reduces items to their texts, in order, so that one comparison covers the number of records as
// well as their sequence.
std::vector<std::string> Texts(const std::vector<TickerItem>& items) {
  std::vector<std::string> texts;
  for (const TickerItem& item : items) texts.push_back(item.Text);
  return texts;
}

TEST(ParseTickerText, ReadsEveryFieldOfARecord) {
  std::vector<TickerItem> items;
  ASSERT_TRUE(
      ParseTickerText("6/1/2019 9:00 AM\n6/30/2019 11:59 PM\n120\nZOVE\n  Big news, today!  \n", items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].ValidFrom, (TickerDateTime{2019, 6, 1, 9, 0}));
  EXPECT_EQ(items[0].ValidUntil, (TickerDateTime{2019, 6, 30, 23, 59}));
  EXPECT_EQ(items[0].ShowSeconds, 120);
  EXPECT_EQ(items[0].Tag, "ZOVE");
  EXPECT_EQ(items[0].Text, "  Big news, today!  ");  // lines are not trimmed
}

TEST(ParseTickerText, SplitsRecordsAtAnyLineEndAndSkipsEmptyLines) {
  // Both records end in a line feed, so a + b is a feed of ten lines and whatever is appended
  // starts a new record.
  const std::string a = "1/1/2019 0:00\n1/2/2019 0:00\n5\nALL\nfirst\n";
  const std::string b = "2/1/2019 0:00\n2/2/2019 0:00\n6\nZOVE\nsecond\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> texts;
  };
  // A record counts once its fifth line is there. In the first case the eleventh line opens a
  // third record that never gets its other four, and the parse still succeeds without it.
  const Case cases[] = {
      {"eleven lines, the last dropped", a + b + "3/1/2019 0:00\n", {"first", "second"}},
      {"incomplete record", a + "2/1/2019 0:00\n2/2/2019 0:00\n6\nZOVE\n", {"first"}},
      {"blank lines between and inside",
       "\n\n" + a + "\n\n2/1/2019 0:00\n\n2/2/2019 0:00\n6\n\n\nZOVE\nsecond\n\n",
       {"first", "second"}},
      {"CR only",
       "1/1/2019 0:00\r1/2/2019 0:00\r5\rALL\rfirst\r\r2/1/2019 0:00\r2/2/2019 0:00\r6\rZOVE\rsecond",
       {"first", "second"}},
      {"CR LF",
       "1/1/2019 0:00\r\n1/2/2019 0:00\r\n5\r\nALL\r\nfirst\r\n\r\n2/1/2019 0:00\r\n2/2/2019 0:00\r\n6\r\n"
       "ZOVE\r\nsecond\r\n",
       {"first", "second"}},
      {"mixed, no final line end", "1/1/2019 0:00\r\n1/2/2019 0:00\r5\nALL\n\r\n\rfirst", {"first"}},
      {"empty", "", {}},
      {"only line ends", "\r\n\n\r\r", {}},
  };
  for (const Case& c : cases) {
    std::vector<TickerItem> items{TickerItem{}};  // replaced, not appended to
    EXPECT_TRUE(ParseTickerText(c.text, items)) << c.name;
    EXPECT_EQ(Texts(items), c.texts) << c.name;
  }
  // The table compares texts alone, so the two records are parsed once more to look at the other
  // fields.
  std::vector<TickerItem> items;
  ASSERT_TRUE(ParseTickerText(a + b, items));
  EXPECT_EQ(items[1].ShowSeconds, 6);  // fields of one record do not leak into the next
  EXPECT_EQ(items[1].Tag, "ZOVE");
}

TEST(ParseTickerText, NulEndsTheText) {
  const std::string record = "1/1/2019 0:00\n1/2/2019 0:00\n5\nALL\nfirst";
  std::vector<TickerItem> items;
  // The s suffix keeps the bytes after the NUL. A plain literal would be cut there on its way into
  // a std::string, and the hidden record would never reach the parser.
  EXPECT_TRUE(ParseTickerText(record + "\0\n1/1/2019 0:00\n1/2/2019 0:00\n5\nALL\nhidden\n"s, items));
  EXPECT_EQ(Texts(items), std::vector<std::string>{"first"});
  // A NUL inside the fifth line still leaves a complete record, with the text cut to "fir".
  EXPECT_TRUE(ParseTickerText("1/1/2019 0:00\n1/2/2019 0:00\n5\nALL\nfir\0st\n"s, items));
  EXPECT_EQ(Texts(items), std::vector<std::string>{"fir"});
  // With the NUL in front nothing is left to read. That is a success, and the item from the
  // previous call is gone.
  EXPECT_TRUE(ParseTickerText("\0"s + record, items));
  EXPECT_TRUE(items.empty());
}

TEST(ParseTickerText, DateLineWithoutBlankOrDashEndsTheParse) {
  const std::string good = "1/1/2019 0:00\n1/2/2019 0:00\n5\nALL\nfirst\n";
  std::vector<TickerItem> items;
  // The second record's start date has neither blank nor dash. The parse stops there, so the
  // intact record appended after it is not read either.
  EXPECT_FALSE(ParseTickerText(good + "2/1/2019\n2/2/2019 0:00\n5\nALL\nsecond\n" + good, items));
  EXPECT_EQ(Texts(items), std::vector<std::string>{"first"});
  // The end date follows the same rule, and the record whose start was already read is not added.
  EXPECT_FALSE(ParseTickerText(good + "2/1/2019 0:00\n2/2/2019T0:00\n5\nALL\nsecond\n", items));
  EXPECT_EQ(Texts(items), std::vector<std::string>{"first"});
  // A dash alone is enough to go on, even when the numbers then cannot be read.
  EXPECT_TRUE(ParseTickerText("news-flash\n1/2/2019 0:00\n5\nALL\nodd\n", items));
  ASSERT_EQ(items.size(), 1u);
  // The two dates are read independently: the unreadable start stays empty while the end keeps its
  // value.
  EXPECT_FALSE(items[0].ValidFrom);
  EXPECT_TRUE(items[0].ValidUntil);
}

TEST(ReadTickerDateTime, ReadsDateAndTimeWithTheAfternoonRule) {
  struct Case {
    const char* line;
    // Fields run year, month, day, hour, minute, while a line gives month/day/year: "6/1/2019 9:00
    // AM" is {2019, 6, 1, 9, 0}.
    TickerDateTime expected;
  };
  // PM adds twelve to the hours 1 to 11, so 9 becomes 21, while 0, 12 and 21 stay as they are. AM
  // changes 12 alone, to 0. Without a suffix the hour is taken as written. A number too large for
  // int32_t, like the year in the last case, is held at the maximum.
  const Case cases[] = {
      {"6/1/2019 9:00 AM", {2019, 6, 1, 9, 0}},
      {"6/1/2019 9:00 PM", {2019, 6, 1, 21, 0}},
      {"6/1/2019 9:00", {2019, 6, 1, 9, 0}},
      {"6/1/2019 21:00", {2019, 6, 1, 21, 0}},
      {"6/1/2019 21:00 PM", {2019, 6, 1, 21, 0}},
      {"6/1/2019 3:15PM", {2019, 6, 1, 15, 15}},
      {"6/1/2019 9:00 pm", {2019, 6, 1, 9, 0}},     // the suffix is matched exactly
      {"6/1/2019 12:30 PM", {2019, 6, 1, 12, 30}},  // noon
      {"6/1/2019 12:30 AM", {2019, 6, 1, 0, 30}},   // midnight
      {"6/1/2019 12:30", {2019, 6, 1, 12, 30}},
      {"6/1/2019 0:05 PM", {2019, 6, 1, 0, 5}},
      {"6/1/2019-9:00PM", {2019, 6, 1, 21, 0}},        // no blank: the time follows the first dash
      {"6/1/2019 - -  7:05", {2019, 6, 1, 7, 5}},      // further blanks and dashes skipped
      {"6/1/2019PM 9:00", {2019, 6, 1, 9, 0}},         // a PM before the time does not count
      {"06/01/2019 9: 05", {2019, 6, 1, 9, 5}},        // %d skips white space before a number
      {"13/45/99999 99:99", {99999, 13, 45, 99, 99}},  // kept as read; carried over when compared
      {"1/1/99999999999 0:00", {std::numeric_limits<int32_t>::max(), 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::optional<TickerDateTime> read = ReadTickerDateTime(c.line);
    // Stops the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(read) << c.line;
    EXPECT_EQ(*read, c.expected) << c.line;
  }
}

TEST(ReadTickerDateTime, MissingNumbersGiveNothing) {
  // All five numbers have to be found; none has a default, so "6/1/2019 9" is not taken as 9:00.
  for (const char* line : {"6/1 9:00", "6-1-2019 9:00", "x/1/2019 9:00", "6 /1/2019 9:00", "6/1/2019 9",
                           "6/1/2019 9.00", "6/1/2019 :30", "6/1/2019 -", "6/1/2019 - -", "6/1/2019", "",
                           " 6/1/2019 9:00",       // the time would start at the leading blank
                           "6/1/2019-9:00 PM"}) {  // the time follows the blank, not the dash
    EXPECT_FALSE(ReadTickerDateTime(line)) << line;
  }
}

TEST(LeadingInteger, ReadsLikeAtoi) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // White space is skipped, one sign is accepted, and digits count up to the first other
  // character: "3.9" gives 3, and "0x10" gives 0 because reading stops at the x. No digits give 0.
  // The twenty-digit values exceed even 64 bits and must still stop at the int32_t limits, while
  // the last case is the minimum itself and needs no clamping.
  const Case cases[] = {
      {"120", 120},
      {"  42 seconds", 42},
      {"-5", -5},
      {"+7", 7},
      {"seven", 0},
      {"", 0},
      {"- 5", 0},
      {"\t\v9", 9},
      {"0x10", 0},
      {"3.9", 3},
      {"99999999999999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

// Anything at all must parse without reading past the text or hanging; these run in the sanitizer
// build too.
TEST(ParseTickerText, HostileInputIsHandled) {
  // Ten mebibytes make a slow algorithm visible: work growing with the square of the length would
  // need about 10^14 steps.
  constexpr size_t kBig = 10 * 1024 * 1024;
  std::string manyRecords;
  // These dates are far out of range but contain a blank, so no record stops the parse and all
  // 200000 must come out.
  for (int i = 0; i < 200000; ++i)
    manyRecords += "13/45/99999 99:99\n-1/-1/-1 -99:-99 PM\n99999999999\nALL\nx\n";
  const std::string inputs[] = {
      std::string(kBig, 'x'),
      std::string(kBig, '\0'),
      std::string(kBig, '\n'),
      std::string(kBig, ' '),
      std::string(kBig, '9'),
      "1/1/1 " + std::string(kBig, '9'),
      std::string(kBig, '-'),
      "1/1/2019 1:00" + std::string(kBig, 'P'),
      manyRecords,
  };
  for (const std::string& input : inputs) {
    std::vector<TickerItem> items;
    // The result is not checked here; what counts is that the call returns and that the items kept
    // have a text.
    ParseTickerText(input, items);
    for (const TickerItem& item : items) ASSERT_FALSE(item.Text.empty());
  }
  std::vector<TickerItem> items;
  EXPECT_TRUE(ParseTickerText(manyRecords, items));
  EXPECT_EQ(items.size(), 200000u);
  EXPECT_EQ(items.back().ShowSeconds, std::numeric_limits<int32_t>::max());
}

TEST(ParseTickerText, RandomBytesGiveCleanItems) {
  // The fixed seed gives the same bytes in every run, so a failing round can be repeated.
  std::mt19937 random(7);
  // The s suffix is needed for the NUL in the middle; without it the alphabet would end after the
  // tab.
  const std::string alphabet = "0123456789/:- PMA\r\n\t\0+x"s;
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 200, ' ');
    // Odd rounds draw from characters that occur in real feeds and so get deeper into the parser;
    // even rounds use arbitrary bytes.
    for (char& c : text) c = round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    std::vector<TickerItem> items;
    ParseTickerText(text, items);
    for (const TickerItem& item : items) {
      ASSERT_FALSE(item.Text.empty());
      // The set is a std::string because find_first_of would end a plain literal at its NUL and
      // not search for that character.
      ASSERT_EQ(item.Text.find_first_of("\r\n\0"s), std::string::npos);
      ASSERT_EQ(item.Tag.find_first_of("\r\n\0"s), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zephyrin
