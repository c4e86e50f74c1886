#include "ticker/ticker_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zephyrin {
namespace {

// A window ten characters wide.
size_t TenFit(std::u16string_view text) { return std::min<size_t>(text.size(), 10); }

TEST(TickerScroll, TextThatFitsStandsStill) {
  TickerScroll scroll;
  for (int paint = 0; paint < 3; ++paint) {
    EXPECT_EQ(scroll.Paint(u"short", TenFit), u"short");
    EXPECT_EQ(scroll.Paint(u"exactly 10", TenFit), u"exactly 10");
    EXPECT_EQ(scroll.Paint(u"", TenFit), u"");
  }
  EXPECT_EQ(scroll.Position(), 0u);
}

TEST(TickerScroll, LongTextRunsOnAndReturnsToItsStart) {
  const std::u16string text = u"ABCDEFGHIJKLMNO";  // 15 characters in a window of 10
  TickerScroll scroll;
  std::vector<std::u16string> shown;
  for (size_t paint = 0; paint < 2 * text.size(); ++paint) shown.push_back(scroll.Paint(text, TenFit));
  EXPECT_EQ(shown[0], u"ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[1], u"BCDEFGHIJKLMNO");
  EXPECT_EQ(shown[5], u"FGHIJKLMNO");  // the end just in view: nothing more yet
  EXPECT_EQ(shown[6], u"GHIJKLMNO ... ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[14], u"O ... ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[15], text);  // back at the first character after 15 paints
  EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + 15, shown.begin() + 15));
}

TEST(TickerScroll, ShorterTextAfterARefresh) {
  TickerScroll scroll;
  const std::u16string longText = u"abcdefghijklmnopqrst";  // 20 characters
  for (int paint = 0; paint < 12; ++paint) scroll.Paint(longText, TenFit);
  ASSERT_EQ(scroll.Position(), 12u);

  // Still too long, but the position lies beyond its end: it starts from its first character.
  EXPECT_EQ(scroll.Paint(u"0123456789X", TenFit), u"0123456789X");
  EXPECT_EQ(scroll.Paint(u"0123456789X", TenFit), u"123456789X");
  EXPECT_EQ(scroll.Paint(u"0123456789X", TenFit), u"23456789X ... 0123456789X");

  // Exactly as long as the position: beyond its last character too.
  while (scroll.Position() != 12) scroll.Paint(longText, TenFit);
  EXPECT_EQ(scroll.Paint(u"0123456789AB", TenFit), u"0123456789AB");

  // A new text that still reaches past the position goes on from there.
  EXPECT_EQ(scroll.Paint(u"zyxwvutsrqponm", TenFit), u"yxwvutsrqponm");

  // A text that fits is drawn whole and keeps the position for a long text that comes back.
  EXPECT_EQ(scroll.Paint(u"short", TenFit), u"short");
  EXPECT_EQ(scroll.Position(), 2u);
}

TEST(TickerScroll, WindowTooNarrowForOneCharacter) {
  TickerScroll scroll;
  const auto none = [](std::u16string_view) -> size_t { return 0; };
  EXPECT_EQ(scroll.Paint(u"ab", none), u"ab");
  EXPECT_EQ(scroll.Paint(u"ab", none), u"b");
  EXPECT_EQ(scroll.Paint(u"ab", none), u"ab");
}

// A character beyond the basic plane is a surrogate pair: it moves as one and is never cut in half.
TEST(TickerScroll, SurrogatePairMovesAsOneCharacter) {
  const std::u16string text = u"a\U0001F388b\u20ACc\U0001F388d";  // 7 characters, 9 code units
  ASSERT_EQ(text.size(), 9u);
  TickerScroll scroll;
  const auto threeUnits = [](std::u16string_view shown) { return std::min<size_t>(shown.size(), 3); };
  std::vector<std::u16string> shown;
  for (int paint = 0; paint < 8; ++paint) shown.push_back(scroll.Paint(text, threeUnits));
  EXPECT_EQ(shown, (std::vector<std::u16string>{
                       text,
                       u"\U0001F388b\u20ACc\U0001F388d",
                       u"b\u20ACc\U0001F388d",
                       u"\u20ACc\U0001F388d",
                       u"c\U0001F388d",
                       u"\U0001F388d",
                       u"d ... " + text,
                       text,  // back at the start after seven paints
                   }));
}

}  // namespace
}  // namespace zephyrin
