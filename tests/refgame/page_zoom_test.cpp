// The page as a browser draws it on a scaled display: its zoom, its size in the window, where a
// window point falls on it, and its pixels enlarged smoothly.
#include "sim/page_zoom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/game_layout.h"
#include "sim/game_window.h"

namespace zephyrin {
namespace {

TEST(PageZoom, FollowsTheDisplayUnlessFixed) {
  const struct {
    PageScale scale;
    int32_t zoom;
  } cases[] = {
      {{.dpi = 96}, 100},  {{.dpi = 120}, 125}, {{.dpi = 144}, 150},
      {{.dpi = 192}, 200}, {{.dpi = 0}, 100},   // a window that tells no dpi
      {{.dpi = 144, .fixedZoom = 100}, 100},    {{.dpi = 96, .fixedZoom = 150}, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale.dpi);
    EXPECT_EQ(PageZoomPercent(c.scale), c.zoom);
  }
}

TEST(PageZoom, WindowPointsFallOnThePagePixelUnderTheirCentre) {
  const PageZoom unzoomed(100, {1024, 768});
  EXPECT_EQ(unzoomed.PageSize(), (PixelSize{1024, 768}));
  for (const Point p : {Point{0, 0}, Point{-3, 7}, Point{1023, 767}}) EXPECT_EQ(unzoomed.ToPage(p), p);

  const PageZoom zoom(150, {1024, 768});
  EXPECT_EQ(zoom.PageSize(), (PixelSize{683, 512}));  // 682.7 x 512: the last column partly cut off
  // Page pixel n covers window pixels 1.5 n to 1.5 (n + 1).
  EXPECT_EQ(zoom.ToPage({0, 1}), (Point{0, 1}));
  EXPECT_EQ(zoom.ToPage({2, 3}), (Point{1, 2}));
  EXPECT_EQ(zoom.ToPage({4, 5}), (Point{3, 3}));
  EXPECT_EQ(zoom.ToPage({1023, 767}), (Point{682, 511}));
  EXPECT_EQ(zoom.ToPage({-1, -2}), (Point{-1, -1}));
}

Bitmap Page(int32_t width, int32_t height, const std::function<uint8_t(int32_t x, int32_t y)>& grey) {
  Bitmap page = Bitmap::Create(width, height, 24);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      for (int channel = 0; channel < 3; ++channel) page.TopRow(y)[3 * x + channel] = grey(x, y);
  return page;
}

std::vector<int> Row(const Bitmap& picture, int32_t y, int32_t from, int32_t to) {
  std::vector<int> row;
  for (int32_t x = from; x < to; ++x) row.push_back(picture.TopRow(y)[3 * x + 1]);
  return row;
}

TEST(PageZoom, EnlargesSmoothlyAcrossEdgesAndKeepsFlatAreasExact) {
  const PageZoom zoom(200, {40, 20});
  ASSERT_EQ(zoom.PageSize(), (PixelSize{20, 10}));
  // Black left of page column 10, white from it on; rows alike.
  const Bitmap page = Page(20, 10, [](int32_t x, int32_t) { return x < 10 ? 0 : 255; });
  Bitmap window = Bitmap::Create(40, 20, 24);
  zoom.Draw(page, window);
  // Window pixel centres at page x = i / 2 - 0.25: 8.75 and 9.25 lie between columns 8 | 9 and
  // 9 | 10, weighted a quarter and three quarters towards column 10.
  for (const int32_t y : {0, 7, 19})
    EXPECT_EQ(Row(window, y, 16, 24), (std::vector<int>{0, 0, 0, 64, 191, 255, 255, 255}));
  EXPECT_EQ(Row(window, 3, 0, 2), (std::vector<int>{0, 0})) << "the edge pixels of the page stretch";
  EXPECT_EQ(Row(window, 3, 38, 40), (std::vector<int>{255, 255}));

  // The same along y, by a zoom that is not a whole number.
  const PageZoom oneAndAHalf(150, {30, 30});
  const Bitmap rows = Page(20, 20, [](int32_t, int32_t y) { return y < 10 ? 0 : 255; });
  Bitmap tall = Bitmap::Create(30, 30, 24);
  oneAndAHalf.Draw(rows, tall);
  std::vector<int> column;
  for (int32_t y = 12; y < 18; ++y) column.push_back(tall.TopRow(y)[3 * 5]);
  // Centres at page y = (i + 0.5) / 1.5 - 0.5: 9.17 and 9.83 for window rows 14 and 15 (weights
  // 42 and 213 in 256ths towards row 10), 10.5 for row 16.
  EXPECT_EQ(column, (std::vector<int>{0, 0, 42, 212, 255, 255}));
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The reference game's window at 150 %: the window keeps its size, the browser's chrome spans its
// width, taller, and the game takes a click where the window shows its button, not where the page
// has it.
TEST(PageZoom, TheGameWindowShowsItsPageEnlargedAndTakesClicksWhereItIsShown) {
  std::vector<std::string> lines;
  const BrowserLook look{.width = 1200, .height = 900, .frame = {30, 60}};
  const GameSetup setup{.seed = 3, .pace = Pace::kHuman, .start = {}, .scoreOverrides = {}};
  GameWindow plain(setup, look);
  GameWindow zoomed(setup, look, [&](const std::string& line) { lines.push_back(line); }, 0, {.dpi = 144});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "{\"t\":0,\"event\":\"page\",\"zoom\":150,\"dpi\":144}");
  const Bitmap& original = plain.Picture();
  const Bitmap& enlarged = zoomed.Picture();
  ASSERT_EQ(enlarged.Width(), 1200);
  ASSERT_EQ(enlarged.Height(), 900);
  // The close button (red 232, 70, 60) in the top right corner of both.
  EXPECT_EQ(zoomed.PartAt({1190, 10}), ChromePart::kClose);
  EXPECT_EQ(Row(original, 10, 1190, 1191), std::vector<int>{70});
  EXPECT_EQ(Row(enlarged, 10, 1190, 1191), std::vector<int>{70});
  // The tab strip (green 226) is 36 rows high on the page, 54 in the window: row 45 shows the
  // address field (236) at 100 % and the tab strip at 150 %; the toolbar (249) follows.
  EXPECT_EQ(Row(original, 45, 600, 601), std::vector<int>{236});
  EXPECT_EQ(Row(enlarged, 45, 600, 601), std::vector<int>{226});
  EXPECT_EQ(Row(enlarged, 60, 600, 601), std::vector<int>{249});

  const Point play{look.frame.x + (layout::kStartButton.left + layout::kStartButton.right) / 2,
                   look.frame.y + (layout::kStartButton.top + layout::kStartButton.bottom) / 2};
  const auto click = [&](Point at, uint64_t now) {
    zoomed.MouseDown(at, MouseButton::kLeft, now);
    zoomed.MouseUp(at, MouseButton::kLeft, now + 50);
  };
  click(play, 100);
  EXPECT_FALSE(Has(lines, "\"event\":\"click\""));
  click({play.x * 3 / 2, play.y * 3 / 2}, 300);
  EXPECT_TRUE(Has(lines, "\"event\":\"click\",\"element\":\"start\""));
  // The log has the input as received, in window pixels.
  EXPECT_TRUE(Has(lines, "\"kind\":\"down\",\"x\":" + std::to_string(play.x * 3 / 2)));
}

}  // namespace
}  // namespace zephyrin
