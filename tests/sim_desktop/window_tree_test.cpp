/*
 * Pins down the simulated window tree: stacking order, owners and children, handle lifetime,
 * foreground, DPI and hit testing. Each test builds its own SimDesktop, so no window carries over
 * to the next. Windows are made with Create, changed through calls such as Raise, SetVisible or
 * Destroy, and read back through the queries. Lists run from the uppermost window down, so "DCBA"
 * means that D is on top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

// Four plain top-level windows A..D created in that order, so D is on top.
struct FourWindows {
  SimDesktop sim;
  std::map<char, WindowHandle> handle;
  FourWindows() {
    for (const char name : std::string("ABCD")) {
      handle[name] =
          sim.windows.Create({.className = "Plain", .title = std::string(1, name), .rect = {0, 0, 500, 500}});
    }
  }
  // Joins the titles as TopLevelWindows lists them. A window without a title adds nothing, so it
  // would go unnoticed here.
  std::string Order() const {
    std::string order;
    for (const WindowHandle w : sim.windows.TopLevelWindows()) order += sim.windows.Title(w);
    return order;
  }
};

TEST(SimWindowTree, ZOrderChanges) {
  struct Case {
    const char* what;
    std::function<void(SimWindows&, std::map<char, WindowHandle>&)> change;
    const char* order;
  };
  // Each change starts from DCBA and `order` is the whole stack afterwards. InsertBehind puts its
  // first window just below its second: D behind B gives CBDA.
  const Case cases[] = {
      {"created", [](auto&, auto&) {}, "DCBA"},
      {"raise", [](auto& w, auto& h) { w.Raise(h['A']); }, "ADCB"},
      {"lower", [](auto& w, auto& h) { w.Lower(h['D']); }, "CBAD"},
      {"insert behind", [](auto& w, auto& h) { w.InsertBehind(h['D'], h['B']); }, "CBDA"},
      {"insert behind itself", [](auto& w, auto& h) { w.InsertBehind(h['C'], h['C']); }, "DCBA"},
      {"foreground raises", [](auto& w, auto& h) { w.SetForegroundWindow(h['B']); }, "BDCA"},
      {"topmost stays above",
       [](auto& w, auto& h) {
         // Topmost A goes above the rest, giving ADCB. Raising C then brings it only to the top of
         // the ordinary windows, hence ACDB.
         w.SetTopmost(h['A'], true);
         w.Raise(h['C']);
       },
       "ACDB"},
      {"behind a topmost window",
       [](auto& w, auto& h) {
         // After the first call the order is ADCB; B then moves from behind C to just under A.
         w.SetTopmost(h['A'], true);
         w.InsertBehind(h['B'], h['A']);
       },
       "ABDC"},
      {"lowered topmost loses the flag",
       [](auto& w, auto& h) {
         // Lower takes D to the bottom, CBAD, and B then rises to the front. If D had kept the
         // flag, it would still stand above B.
         w.SetTopmost(h['D'], true);
         w.Lower(h['D']);
         w.Raise(h['B']);
       },
       "BCAD"},
      {"hidden and minimised are listed",
       [](auto& w, auto& h) {
         w.SetVisible(h['D'], false);
         w.SetMinimized(h['C'], true);
       },
       "DCBA"},
      {"destroyed leave", [](auto& w, auto& h) { w.Destroy(h['C']); }, "DBA"},
  };
  for (const Case& c : cases) {
    // A fresh set for each case, because the changes would otherwise pile up.
    FourWindows desk;
    c.change(desk.sim.windows, desk.handle);
    EXPECT_EQ(desk.Order(), c.order) << c.what;
  }
}

TEST(SimWindowTree, OwnedWindowsFollowTheirOwnerUpAndGoWithIt) {
  FourWindows desk;
  SimWindows& w = desk.sim.windows;
  // A owns E and E owns F, so the checks cover a chain of owners and not just one step.
  const WindowHandle dialog = w.Create({.title = "E", .rect = {0, 0, 10, 10}, .owner = desk.handle['A']});
  const WindowHandle tool = w.Create({.title = "F", .rect = {0, 0, 10, 10}, .owner = dialog});
  w.Raise(desk.handle['D']);
  // The order was FEDCBA. D does not own E or F, so it may pass both.
  EXPECT_EQ(desk.Order(), "DFECBA");
  w.Raise(desk.handle['A']);
  // Raising A takes its whole chain along, with each owned window still above its owner: F, E, A.
  // The others keep their order.
  EXPECT_EQ(desk.Order(), "FEADCB");
  EXPECT_EQ(w.Parent(dialog), desk.handle['A']);
  EXPECT_EQ(w.Parent(tool), dialog);
  w.Destroy(desk.handle['A']);
  EXPECT_FALSE(w.IsWindow(dialog));
  EXPECT_FALSE(w.IsWindow(tool));
  EXPECT_EQ(desk.Order(), "DCB");
}

TEST(SimWindowTree, ChildrenParentsAndDescendants) {
  SimDesktop sim;
  SimWindows& w = sim.windows;
  const WindowHandle top = w.Create({.className = "Frame", .title = "Top", .rect = {0, 0, 600, 600}});
  const WindowHandle first = w.Create({.title = "first", .rect = {0, 0, 10, 10}, .parent = top});
  const WindowHandle inner = w.Create({.title = "inner", .rect = {0, 0, 5, 5}, .parent = first});
  const WindowHandle second = w.Create({.title = "second", .rect = {0, 0, 10, 10}, .parent = top});
  // An owner given as a child window is its top-level window, as the real system makes it.
  const WindowHandle popup = w.Create({.rect = {0, 0, 10, 10}, .owner = inner});

  EXPECT_EQ(w.Descendants(top), (std::vector<WindowHandle>{second, first, inner}));  // Z order, depth first
  EXPECT_EQ(w.TopLevelWindows(), (std::vector<WindowHandle>{popup, top}));
  // From the desktop the walk takes each top-level window followed by its own subtree; popup is
  // only owned by top, so it counts as top-level and not as a descendant of top.
  EXPECT_EQ(w.Descendants(w.DesktopWindow()), (std::vector<WindowHandle>{popup, top, second, first, inner}));
  EXPECT_EQ(w.Parent(inner), first);
  EXPECT_EQ(w.Parent(popup), top);
  // Parent gives the owner of an owned window, but for a top-level window without one it gives
  // kNoWindow and not the desktop.
  EXPECT_EQ(w.Parent(top), kNoWindow);
  EXPECT_EQ(w.Parent(w.DesktopWindow()), kNoWindow);

  w.SetVisible(top, false);
  EXPECT_FALSE(w.IsVisible(inner));  // a hidden parent hides its children
  w.SetVisible(top, true);
  EXPECT_TRUE(w.IsVisible(inner));

  w.Move(top, {100, 50, 700, 650});  // children move along
  // Rectangles are in screen coordinates, children included. Top keeps its size of 600 by 600 and
  // shifts by (100, 50), so inner goes from {0, 0, 5, 5} to this.
  EXPECT_EQ(w.WindowRect(inner), (Rect{100, 50, 105, 55}));

  // An unknown parent or owner makes Create fail instead of giving a window without one.
  EXPECT_EQ(w.Create({.parent = 0xDEAD}), kNoWindow);
  EXPECT_EQ(w.Create({.owner = 0xDEAD}), kNoWindow);
}

TEST(SimWindowTree, DestroyedHandlesStayInvalidAndAreNeverReused) {
  SimDesktop sim;
  SimWindows& w = sim.windows;
  const WindowHandle top = w.Create({.title = "Top", .rect = {0, 0, 100, 100}});
  const WindowHandle child = w.Create({.rect = {0, 0, 10, 10}, .parent = top});
  w.Destroy(top);
  EXPECT_FALSE(w.IsWindow(top));
  EXPECT_FALSE(w.IsWindow(child));
  // Queries on a dead handle answer with empty values, so callers need no check beforehand.
  EXPECT_EQ(w.Title(top), "");
  EXPECT_EQ(w.WindowRect(top), Rect{});
  for (int i = 0; i < 100; ++i) {
    const WindowHandle fresh = w.Create({});
    ASSERT_NE(fresh, top);
    ASSERT_NE(fresh, child);
    ASSERT_NE(fresh, w.DesktopWindow());
  }
  EXPECT_TRUE(w.IsWindow(w.DesktopWindow()));
  EXPECT_EQ(w.ClassName(w.DesktopWindow()), "#32769");
  EXPECT_EQ(w.WindowRect(w.DesktopWindow()), (Rect{0, 0, 1920, 1080}));
}

TEST(SimWindowTree, FindTopLevelWindowMatchesClassAndTitleExactly) {
  SimDesktop sim;
  SimWindows& w = sim.windows;
  const WindowHandle report =
      w.Create({.className = "libBRDlg", .title = "Send Bug Report", .visible = false});
  // Two near misses: a longer title, and a child with the very class and title searched for, which
  // must not be found because it is not top-level.
  w.Create({.className = "libBRDlg", .title = "Send Bug Report (2)"});
  w.Create({.className = "libBRDlg", .title = "Send Bug Report", .parent = report});
  EXPECT_EQ(w.FindTopLevelWindow("libBRDlg", "Send Bug Report"), report);  // hidden windows count
  EXPECT_EQ(w.FindTopLevelWindow("libBRDlg", "Send Bug"), kNoWindow);
  EXPECT_EQ(w.FindTopLevelWindow("libbrdlg", "Send Bug Report"), kNoWindow);
}

TEST(SimWindowTree, ForegroundFollowsActivationAndPassesOnWhenItsWindowGoes) {
  FourWindows desk;
  SimWindows& w = desk.sim.windows;
  auto& h = desk.handle;
  EXPECT_EQ(w.ForegroundWindow(), h['D']);  // the last window shown
  // Created last, so it lies above D although it does not take the foreground. The steps below
  // depend on that.
  const WindowHandle quiet = w.Create({.rect = {0, 0, 5, 5}, .activate = false});
  EXPECT_EQ(w.ForegroundWindow(), h['D']);

  const WindowHandle child = w.Create({.rect = {0, 0, 5, 5}, .parent = h['A']});
  EXPECT_TRUE(w.SetForegroundWindow(child));  // activates the child's top-level window
  EXPECT_EQ(w.ForegroundWindow(), h['A']);
  EXPECT_EQ(w.TopLevelWindows().front(), h['A']);
  EXPECT_FALSE(w.SetForegroundWindow(0xDEAD));
  EXPECT_FALSE(w.SetForegroundWindow(w.DesktopWindow()));

  // The stack is now A, quiet, D, C, B. As each foreground window is minimised, hidden or
  // destroyed, the next one down takes over.
  w.SetMinimized(h['A'], true);  // next: the uppermost visible restored window
  EXPECT_EQ(w.ForegroundWindow(), quiet);
  w.SetVisible(quiet, false);
  EXPECT_EQ(w.ForegroundWindow(), h['D']);
  w.Destroy(h['D']);
  EXPECT_EQ(w.ForegroundWindow(), h['C']);
}

TEST(SimWindowTree, EachWindowHasTheDpiItWasGivenAndTheDesktopTheDisplays) {
  SimDesktop sim({.display = {.dpi = 120}});
  const WindowHandle plain = sim.windows.Create({.className = "Plain", .rect = {0, 0, 10, 10}});
  const WindowHandle scaled = sim.windows.Create({.className = "Plain", .rect = {0, 0, 10, 10}, .dpi = 144});
  // A window created without a DPI gets 96, not the 120 of the display.
  EXPECT_EQ(sim.windows.WindowDpi(plain), 96);
  EXPECT_EQ(sim.windows.WindowDpi(scaled), 144);
  EXPECT_EQ(sim.windows.WindowDpi(sim.windows.DesktopWindow()), 120);
  sim.windows.SetDpi(plain, 192);
  EXPECT_EQ(sim.windows.WindowDpi(plain), 192);
  sim.windows.Destroy(scaled);
  EXPECT_EQ(sim.windows.WindowDpi(scaled), 96) << "no window";
}

TEST(SimWindowTree, WindowFromPoint) {
  SimDesktop sim;
  SimWindows& w = sim.windows;
  const WindowHandle back = w.Create({.title = "back", .rect = {0, 0, 800, 600}});
  const WindowHandle front = w.Create({.title = "front", .rect = {100, 100, 400, 400}});
  const WindowHandle panel = w.Create({.title = "panel", .rect = {150, 150, 250, 250}, .parent = front});
  const WindowHandle button = w.Create({.title = "button", .rect = {160, 160, 200, 200}, .parent = panel});
  w.Create({.title = "hidden child", .rect = {300, 300, 350, 350}, .parent = front, .visible = false});
  // Reaches past the edge of front at 400 and is clipped there: (399, 399) hits spill, but (420,
  // 420) goes through to back.
  const WindowHandle spill = w.Create({.title = "spill", .rect = {350, 350, 450, 450}, .parent = front});
  // This window and the next cover parts of back, at (600, 200) and (600, 400), and must let the
  // hit through.
  w.Create({.title = "minimised", .rect = {500, 100, 700, 300}, .minimized = true});
  w.Create({.title = "hidden", .rect = {500, 300, 700, 500}, .visible = false});

  // Left and top edges belong to a window, right and bottom edges do not: (100, 100) is in front,
  // (400, 400) is not. Points outside all the windows give the desktop.
  const struct {
    Point at;
    WindowHandle expected;
  } cases[] = {
      {{50, 50}, back},
      {{100, 100}, front},
      {{399, 399}, spill},
      {{400, 400}, back},
      {{155, 155}, panel},
      {{160, 160}, button},
      {{310, 310}, front},
      {{420, 420}, back},
      {{600, 200}, back},
      {{600, 400}, back},
      {{900, 900}, w.DesktopWindow()},
  };
  for (const auto& c : cases) {
    // Comparing titles first makes a failure readable; the handles below decide.
    EXPECT_EQ(w.Title(w.WindowFromPoint(c.at)), w.Title(c.expected)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(w.WindowFromPoint(c.at), c.expected) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace zephyrin
