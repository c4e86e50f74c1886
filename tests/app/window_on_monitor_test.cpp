/*
 * Checks how a window is brought back wholly onto a monitor. The first test gives WholeOnAMonitor
 * plain rectangles and a monitor list; the second lets KeepWholeOnAMonitor act on windows of a
 * simulated desktop and reads their rectangles back. In both, a window is shifted and keeps its
 * size.
 */
#include "app/window_on_monitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_desktop.h"
#include "tests/support/geometry_text.h"

namespace zephyrin {
namespace {

using testing::Text;

// A primary monitor with a taskbar at its bottom, and a shorter one to its left.
const std::vector<MonitorArea> kMonitors = {
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {{-1280, 56, 0, 1080}, {-1280, 56, 0, 1080}},
};

TEST(WindowOnMonitor, AWindowIsPushedWholeIntoTheWorkAreaItOverlapsMostOrTheNearest) {
  struct Case {
    const char* name;
    Rect window;
    Rect expected;
  };
  // Over the taskbar, a height of 328 against the work area's bottom at 1040 gives a top of 712.
  // Across the seam the larger share decides: 177 of 227 columns lie on the primary, so the left
  // edge goes to 0. A window too tall to fit keeps its top visible and overhangs at the bottom.
  const Case cases[] = {
      {"whole on the primary", {100, 100, 327, 428}, {100, 100, 327, 428}},
      {"whole on the second", {-500, 60, -273, 388}, {-500, 60, -273, 388}},
      {"over the taskbar", {100, 900, 327, 1228}, {100, 712, 327, 1040}},
      {"across the seam, mostly on the primary", {-50, 100, 177, 428}, {0, 100, 227, 428}},
      {"across the seam, mostly on the second", {-200, 100, 27, 428}, {-227, 100, 0, 428}},
      {"above the second", {-600, 0, -373, 328}, {-600, 56, -373, 384}},
      {"off every monitor, right of the primary", {2500, 300, 2727, 628}, {1693, 300, 1920, 628}},
      {"off every monitor, far to the left", {-9000, 500, -8773, 828}, {-1280, 500, -1053, 828}},
      {"taller than the work area", {10, -100, 237, 1200}, {10, 0, 237, 1300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(WholeOnAMonitor(c.window, kMonitors)), Text(c.expected)) << c.name;
  }
  // With no monitor to choose, the rectangle comes back unchanged.
  EXPECT_EQ(Text(WholeOnAMonitor({5000, 0, 5100, 100}, {})), Text(Rect{5000, 0, 5100, 100})) << "no monitors";
}

TEST(WindowOnMonitor, KeepingAWindowMovesItOnlyWhenItIsNotWholeAndLeavesAMinimisedOneToTheSystem) {
  SimConfig config;
  config.display.monitors = {{0, 0, 1920, 1080}};
  SimDesktop sim(config);
  const WindowHandle across = sim.windows.Create({.title = "a", .rect = {1800, 100, 2027, 428}});
  const WindowHandle whole = sim.windows.Create({.title = "b", .rect = {10, 10, 237, 338}});
  // Same rectangle as the window across the edge, so only its minimised state can explain why it
  // stays put.
  const WindowHandle minimised =
      sim.windows.Create({.title = "c", .rect = {1800, 100, 2027, 428}, .minimized = true});
  // The last handle belongs to none of the windows created here and must be passed over.
  for (const WindowHandle w : {across, whole, minimised, WindowHandle{0x9999}}) KeepWholeOnAMonitor(sim.windows, w);
  EXPECT_EQ(Text(sim.windows.WindowRect(across)), Text(Rect{1693, 100, 1920, 428}));
  EXPECT_EQ(Text(sim.windows.WindowRect(whole)), Text(Rect{10, 10, 237, 338}));
  EXPECT_EQ(Text(sim.windows.WindowRect(minimised)), Text(Rect{1800, 100, 2027, 428}));
}

}  // namespace
}  // namespace zephyrin
