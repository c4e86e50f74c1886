#include "chrome/main_window_layout.h"

#include <gtest/gtest.h>

#include "chrome/status_fields.h"

namespace zephyrin {
namespace {

TEST(StatusFieldsTest, NormalWindowPutsFieldsOnTheSkinsBarAndStatsRows) {
  const auto r = StatusRects(227, 328);
  EXPECT_EQ(r[StatusMessage], (Rect{9, 309, 152, 326}));
  EXPECT_EQ(r[StatusTime], (Rect{168, 309, 227, 324}));
  EXPECT_EQ(r[StatusGames], (Rect{9, 190, 111, 203}));
  EXPECT_EQ(r[StatusBest], (Rect{112, 190, 222, 203}));
  EXPECT_EQ(r[StatusTokens], (Rect{9, 211, 222, 226}));
}

TEST(StatusFieldsTest, CollapsedWindowKeepsTheBarAndHidesTheStats) {
  const auto r = StatusRects(227, 96);
  EXPECT_EQ(r[StatusMessage], (Rect{9, 77, 152, 94}));
  EXPECT_EQ(r[StatusTime], (Rect{168, 77, 227, 92}));
  for (const StatusField f : {StatusGames, StatusBest, StatusTokens}) EXPECT_LE(r[f].bottom, 0) << f;
}

TEST(MainControlLayoutTest, ButtonsSitOnTheSkinsButtonPanel) {
  const auto layout = MainControlLayout(227, 328);
  const Placement expected[] = {
      {kTickerHostId, 152, 311, 71, 14, false},     {kShowHintButtonId, 7, 236, 105, 30, true},
      {kPlayHintButtonId, 7, 268, 105, 30, true},   {kAutoPlayButtonId, 115, 236, 105, 30, true},
      {kCollapseButtonId, 115, 268, 105, 30, true},
  };
  ASSERT_EQ(layout.size(), std::size(expected));
  for (size_t i = 0; i < layout.size(); ++i) EXPECT_EQ(layout[i], expected[i]) << i;
}

TEST(HighDpiWindowSizeTest, ScalesFromTheSkinAboveNinetySixDpi) {
  struct Case {
    int32_t dpiX, dpiY;
    std::optional<PixelSize> expected;
  };
  const Case cases[] = {
      {96, 96, std::nullopt},          {72, 72, std::nullopt},          {96, 97, std::nullopt},  // d = 96
      {97, 97, PixelSize{233, 387}},   {120, 120, PixelSize{233, 387}}, {121, 121, PixelSize{233, 396}},
      {144, 144, PixelSize{233, 396}}, {145, 145, PixelSize{233, 455}}, {192, 192, PixelSize{233, 455}},
      {96, 144, PixelSize{233, 387}},  // d = 120
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HighDpiWindowSize(c.dpiX, c.dpiY, {227, 328}), c.expected) << c.dpiX << "x" << c.dpiY;
  }
}

}  // namespace
}  // namespace zephyrin
