// Monitors taken away and plugged in on the simulated desktop: what the system does with the
// windows and the cursor, and who is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "tests/support/geometry_text.h"

namespace zephyrin {
namespace {

using testing::Text;

constexpr Rect kPrimary{0, 0, 1920, 1080};
constexpr Rect kSecond{1920, 0, 4480, 1440};  // larger than the primary

SimConfig TwoMonitors() {
  SimConfig config;
  config.display.monitors = {kPrimary, kSecond};
  config.cursor = {2500, 500};
  return config;
}

TEST(SimMonitorChange, WindowsLeftOnNoMonitorComeOntoThePrimaryAndEveryWindowIsTold) {
  SimDesktop sim(TwoMonitors());
  struct Case {
    const char* name;
    SimWindowSpec window;
    Rect after;
  };
  const Case cases[] = {
      // 580 from the second monitor's left, 100 from its top: as far from the primary's corner.
      {"shown on the second monitor", {.title = "a", .rect = {2500, 100, 2900, 400}}, {580, 100, 980, 400}},
      // Its offset would put its right edge past the primary's: pulled in to fit.
      {"near the second monitor's far corner", {.title = "b", .rect = {4200, 1300, 4400, 1420}}, {1720, 960, 1920, 1080}},
      {"minimised there", {.title = "c", .rect = {2000, 50, 2300, 350}, .minimized = true}, {80, 50, 380, 350}},
      {"across the seam", {.title = "d", .rect = {1800, 10, 2100, 300}}, {1800, 10, 2100, 300}},
      {"hidden there", {.title = "e", .rect = {2500, 100, 2900, 400}, .visible = false}, {2500, 100, 2900, 400}},
      {"on the primary", {.title = "f", .rect = {10, 10, 500, 500}}, {10, 10, 500, 500}},
  };
  std::vector<WindowHandle> windows;
  std::vector<std::string> told;
  for (const Case& c : cases) {
    const WindowHandle w = sim.windows.Create(c.window);
    windows.push_back(w);
    sim.windows.OnMessage(w, [&told, name = c.name](const SimMessage& m) {
      if (m.kind == SimMessage::Kind::DisplayChange) told.push_back(name);
    });
  }
  const WindowHandle child = sim.windows.Create({.rect = {2510, 110, 2520, 120}, .parent = windows[0]});

  sim.ChangeMonitors({kPrimary});
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Text(sim.windows.WindowRect(windows[i])), Text(cases[i].after)) << cases[i].name;
  }
  EXPECT_EQ(Text(sim.windows.WindowRect(child)), Text(Rect{590, 110, 600, 120})) << "a child moves with its window";
  EXPECT_EQ(Text(sim.input.CursorPos()), Text(Point{1919, 500})) << "the cursor comes onto the nearest monitor";
  EXPECT_TRUE(told.empty()) << "told at the next pump";
  sim.messages.PumpMessages();
  EXPECT_EQ(told.size(), std::size(cases)) << "every top-level window, the hidden one too";

  // Plugged in again: the monitor is there, and nothing moves back.
  sim.ChangeMonitors({kPrimary, kSecond});
  EXPECT_EQ(Text(sim.windows.WindowRect(windows[0])), Text(cases[0].after));
  sim.input.SetCursorPos({2500, 500});
  EXPECT_EQ(Text(sim.input.CursorPos()), Text(Point{2500, 500}));
  EXPECT_EQ(sim.windows.Monitors().size(), 2u);
}

}  // namespace
}  // namespace zephyrin
