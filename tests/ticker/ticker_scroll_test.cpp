#include "ticker/ticker_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zephyrin {
namespace {

// A window ten characters wide.
size_t TenFit(std::string_view text) { return std::min<size_t>(text.size(), 10); }

TEST(TickerScroll, TextThatFitsStandsStill) {
  TickerScroll scroll;
  for (int paint = 0; paint < 3; ++paint) {
    EXPECT_EQ(scroll.Paint("short", TenFit), "short");
    EXPECT_EQ(scroll.Paint("exactly 10", TenFit), "exactly 10");
    EXPECT_EQ(scroll.Paint("", TenFit), "");
  }
  EXPECT_EQ(scroll.Position(), 0u);
}

TEST(TickerScroll, LongTextRunsOnAndReturnsToItsStart) {
  const std::string text = "ABCDEFGHIJKLMNO";  // 15 characters in a window of 10
  TickerScroll scroll;
  std::vector<std::string> shown;
  for (size_t paint = 0; paint < 2 * text.size(); ++paint) shown.push_back(scroll.Paint(text, TenFit));
  EXPECT_EQ(shown[0], "ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[1], "BCDEFGHIJKLMNO");
  EXPECT_EQ(shown[5], "FGHIJKLMNO");  // the end just in view: nothing more yet
  EXPECT_EQ(shown[6], "GHIJKLMNO ... ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[14], "O ... ABCDEFGHIJKLMNO");
  EXPECT_EQ(shown[15], text);  // back at the first character after 15 paints
  EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + 15, shown.begin() + 15));
}

TEST(TickerScroll, ShorterTextAfterARefresh) {
  TickerScroll scroll;
  const std::string longText = "abcdefghijklmnopqrst";  // 20 characters
  for (int paint = 0; paint < 12; ++paint) scroll.Paint(longText, TenFit);
  ASSERT_EQ(scroll.Position(), 12u);

  // Still too long, but the position lies beyond its end: it starts from its first character.
  EXPECT_EQ(scroll.Paint("0123456789X", TenFit), "0123456789X");
  EXPECT_EQ(scroll.Paint("0123456789X", TenFit), "123456789X");
  EXPECT_EQ(scroll.Paint("0123456789X", TenFit), "23456789X ... 0123456789X");

  // Exactly as long as the position: beyond its last character too.
  while (scroll.Position() != 12) scroll.Paint(longText, TenFit);
  EXPECT_EQ(scroll.Paint("0123456789AB", TenFit), "0123456789AB");

  // A new text that still reaches past the position goes on from there.
  EXPECT_EQ(scroll.Paint("zyxwvutsrqponm", TenFit), "yxwvutsrqponm");

  // A text that fits is drawn whole and keeps the position for a long text that comes back.
  EXPECT_EQ(scroll.Paint("short", TenFit), "short");
  EXPECT_EQ(scroll.Position(), 2u);
}

TEST(TickerScroll, WindowTooNarrowForOneCharacter) {
  TickerScroll scroll;
  const auto none = [](std::string_view) -> size_t { return 0; };
  EXPECT_EQ(scroll.Paint("ab", none), "ab");
  EXPECT_EQ(scroll.Paint("ab", none), "b");
  EXPECT_EQ(scroll.Paint("ab", none), "ab");
}

}  // namespace
}  // namespace zephyrin
