/*
 * Checks where the main window puts its status fields, buttons, ticker host and preview at
 * different display scales, expanded and collapsed. Exact tables pin the known scales, and a sweep
 * over every dpi from 96 to 288 looks for overlaps caused by rounding. The last test covers a move
 * to another scale, which yields a new dpi, corner and client size.
 */
#include "chrome/main_window_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "chrome/status_fields.h"

namespace zephyrin {
namespace {

TEST(StatusFieldsTest, NormalWindowPutsFieldsOnTheSkinsBarAndStatsRows) {
  const auto r = StatusRects(227, 328, 96);
  EXPECT_EQ(r[StatusMessage], (Rect{9, 309, 152, 326}));
  EXPECT_EQ(r[StatusTime], (Rect{168, 309, 227, 324}));
  EXPECT_EQ(r[StatusGames], (Rect{9, 190, 111, 203}));
  EXPECT_EQ(r[StatusBest], (Rect{112, 190, 222, 203}));
  EXPECT_EQ(r[StatusTokens], (Rect{9, 211, 222, 226}));
}

// The client is 328 - 96 = 232 pixels shorter and the fields are placed from its bottom edge, so
// the message moves from 309 to 77. The stats rows move as far and end above the client: the games
// field's bottom becomes 203 - 232 = -29.
TEST(StatusFieldsTest, CollapsedWindowKeepsTheBarAndHidesTheStats) {
  const auto r = StatusRects(227, 96, 96);
  EXPECT_EQ(r[StatusMessage], (Rect{9, 77, 152, 94}));
  EXPECT_EQ(r[StatusTime], (Rect{168, 77, 227, 92}));
  for (const StatusField f : {StatusGames, StatusBest, StatusTokens}) EXPECT_LE(r[f].bottom, 0) << f;
}

TEST(StatusFieldsTest, FieldsAndTheirFontScaleWithTheWindow) {
  // 150 %: a 341 x 492 client; every offset from the edges is half as large again, rounded.
  const auto r = StatusRects(341, 492, 144);
  // It is the distance to the right or bottom edge that is scaled. The message's top is 328 - 309
  // = 19 above the bottom, 28.5 at 150 % and so 29, which gives 492 - 29 = 463. Its right edge is
  // 75 from the side, 112.5 and so 113, giving 341 - 113 = 228.
  EXPECT_EQ(r[StatusMessage], (Rect{14, 463, 228, 489}));
  EXPECT_EQ(r[StatusTime], (Rect{252, 463, 341, 486}));
  EXPECT_EQ(r[StatusGames], (Rect{14, 285, 167, 304}));
  EXPECT_EQ(r[StatusBest], (Rect{168, 285, 333, 304}));
  EXPECT_EQ(r[StatusTokens], (Rect{14, 316, 333, 339}));
  // The size is in points of 1/72 inch: 10 * 96 / 72 = 13.3 gives 13 pixels, and 10 * 120 / 72 =
  // 16.7 gives 17.
  EXPECT_EQ(StatusFontPixels(10, 96), 13);
  EXPECT_EQ(StatusFontPixels(10, 120), 17);
  EXPECT_EQ(StatusFontPixels(10, 144), 20);
  EXPECT_EQ(StatusFontPixels(10, 192), 27);
}

TEST(MainControlLayoutTest, ButtonsSitOnTheSkinsButtonPanel) {
  // The order matters as well as the places, because the scaling tests pick controls by index: 0
  // is the ticker host, 1 Show Hint and 4 Collapse.
  const auto layout = MainControlLayout(227, 328, 96);
  const Placement expected[] = {
      {kTickerHostId, 152, 311, 71, 14, false},     {kShowHintButtonId, 7, 236, 105, 30, true},
      {kPlayHintButtonId, 7, 268, 105, 30, true},   {kAutoPlayButtonId, 115, 236, 105, 30, true},
      {kCollapseButtonId, 115, 268, 105, 30, true},
  };
  ASSERT_EQ(layout.size(), std::size(expected));
  for (size_t i = 0; i < layout.size(); ++i) EXPECT_EQ(layout[i], expected[i]) << i;
}

TEST(MainWindowLayoutTest, TheWholeWindowScalesWithTheDisplay) {
  struct Case {
    int32_t dpi;
    PixelSize client, collapsed;
    Placement preview, showHint, collapse, tickerHost;
  };
  // Buttons scale from the top left, the ticker host from the bottom. At 144 dpi the host's top
  // would be 311 * 1.5 = 466.5, rounded to 467, if taken from the top; its 17 pixels to the bottom
  // become 26 instead, and 492 - 26 = 466.
  const Case cases[] = {
      {96, {227, 328}, {227, 96}, {kPreviewId, 8, 11, 212, 177, true}, {kShowHintButtonId, 7, 236, 105, 30, true},
       {kCollapseButtonId, 115, 268, 105, 30, true}, {kTickerHostId, 152, 311, 71, 14, false}},
      {120, {284, 410}, {284, 120}, {kPreviewId, 10, 14, 265, 221, true}, {kShowHintButtonId, 9, 295, 131, 38, true},
       {kCollapseButtonId, 144, 335, 131, 38, true}, {kTickerHostId, 190, 389, 89, 18, false}},
      {144, {341, 492}, {341, 144}, {kPreviewId, 12, 17, 318, 266, true}, {kShowHintButtonId, 11, 354, 158, 45, true},
       {kCollapseButtonId, 173, 402, 158, 45, true}, {kTickerHostId, 228, 466, 107, 21, false}},
      {192, {454, 656}, {454, 192}, {kPreviewId, 16, 22, 424, 354, true}, {kShowHintButtonId, 14, 472, 210, 60, true},
       {kCollapseButtonId, 230, 536, 210, 60, true}, {kTickerHostId, 304, 622, 142, 28, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    const MainWindowLayout expanded = LayOutMainWindow(c.dpi, true);
    EXPECT_EQ(expanded.client, c.client);
    EXPECT_EQ(expanded.preview, c.preview);
    EXPECT_TRUE(expanded.previewShown);
    EXPECT_EQ(expanded.controls[1], c.showHint);
    EXPECT_EQ(expanded.controls[4], c.collapse);
    EXPECT_EQ(expanded.controls[0], c.tickerHost);

    // Collapsed, the skin's top rows are cut: the buttons ride up by as much, the ticker host
    // hangs from the new bottom, the preview hides.
    const int32_t cut = c.client.height - c.collapsed.height;
    // At 144 dpi the cut is 492 - 144 = 348, the same as 232 * 1.5, so Show Hint moves from 354 to
    // 6.
    EXPECT_EQ(ScaledCollapseOffset(c.dpi), cut);
    const MainWindowLayout collapsed = LayOutMainWindow(c.dpi, false);
    EXPECT_EQ(collapsed.client, c.collapsed);
    EXPECT_FALSE(collapsed.previewShown);
    EXPECT_EQ(collapsed.controls[1].y, c.showHint.y - cut);
    EXPECT_EQ(collapsed.controls[4].y, c.collapse.y - cut);
    EXPECT_EQ(collapsed.controls[0].y, c.tickerHost.y - cut);
  }
}

TEST(MainWindowLayoutTest, AtEveryScaleTheControlsAndFieldsLieInsideTheWindowAndApart) {
  // Right and bottom edges are exclusive, so a rectangle may end exactly at the client's edge.
  // Empty rectangles fail too.
  const auto inside = [](const Rect& r, PixelSize client) {
    return r.left >= 0 && r.top >= 0 && r.right <= client.width && r.bottom <= client.height && r.left < r.right &&
           r.top < r.bottom;
  };
  // Rectangles that merely share an edge count as apart.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  };
  const auto rectOf = [](const Placement& p) { return Rect{p.x, p.y, p.x + p.width, p.y + p.height}; };
  // Every single dpi is tried because each edge is rounded on its own, and a one-pixel overlap may
  // occur at just one scale.
  for (int32_t dpi = 96; dpi <= 288; ++dpi) {
    SCOPED_TRACE(dpi);
    const MainWindowLayout layout = LayOutMainWindow(dpi, true);
    std::vector<Rect> taken = {rectOf(layout.preview)};
    for (const Placement& p : layout.controls) {
      // The ticker host is left out of the pairwise check, and so is the time field below, because
      // these two are meant to overlap.
      if (p.controlId != kTickerHostId) taken.push_back(rectOf(p));
    }
    const auto fields = StatusRects(layout.client.width, layout.client.height, dpi);
    for (const StatusField f : {StatusMessage, StatusGames, StatusBest, StatusTokens}) taken.push_back(fields[f]);
    for (size_t i = 0; i < taken.size(); ++i) {
      EXPECT_TRUE(inside(taken[i], layout.client)) << i;
      // Starting at i + 1 compares each pair once and keeps a rectangle from being compared with
      // itself.
      for (size_t j = i + 1; j < taken.size(); ++j) EXPECT_TRUE(apart(taken[i], taken[j])) << i << " " << j;
    }
    // The ticker lies over the time field, right of the message.
    const Rect host = rectOf(layout.controls[0]);
    EXPECT_TRUE(inside(host, layout.client));
    EXPECT_TRUE(apart(host, fields[StatusMessage]));
  }
}

TEST(MainWindowLayoutTest, AChangeOfScaleKeepsTheSuggestedCornerAndSizesTheClientForTheNewScale) {
  // The suggested rectangle is 400 x 650, but only its corner is used; the size comes from the
  // layout for the new scale.
  const Rect suggested{100, 50, 500, 700};
  EXPECT_EQ(ChangeOfScale(144, suggested, true), (ScaleChange{144, {100, 50}, {341, 492}}));
  EXPECT_EQ(ChangeOfScale(144, suggested, false), (ScaleChange{144, {100, 50}, {341, 144}}));
  // A corner left of the primary display has negative coordinates and must be kept as it is.
  EXPECT_EQ(ChangeOfScale(96, {-1200, 0, -900, 400}, true), (ScaleChange{96, {-1200, 0}, {227, 328}}));
  // A message without a usable scale leaves the window at 100 %.
  EXPECT_EQ(ChangeOfScale(0, suggested, true), (ScaleChange{96, {100, 50}, {227, 328}}));
}

}  // namespace
}  // namespace zephyrin
