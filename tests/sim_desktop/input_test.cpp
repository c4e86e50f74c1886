/*
 * Exercises the simulated desktop's input: events sent through the port or by the simulated user
 * move the cursor, change the key state, reach a window's handler and are logged with the virtual
 * time. Absolute moves travel as values from 0 to 65535 across a screen, and the tests check that
 * they land on the exact pixel meant. Two tests run MouseDriver on top of the simulation, to show
 * that the two agree on the primary monitor's pixels and on points that no monitor shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

using namespace mouse_flags;

// What the mouse driver sends for a pixel: trunc(65535 / (extent − 1) × offset).
int32_t DriverNormalised(int32_t offset, int32_t extent) {
  // With 1920 columns, pixel 960 gives 65535 / 1919 × 960 = 32784.58, sent as 32784. An extent of
  // 1 would divide by zero, so callers must handle it themselves.
  return static_cast<int32_t>(65535.0 / (extent - 1) * offset);
}

TEST(SimInput, AbsoluteMovesLandOnThePixelTheDriverAimedAt) {
  // Every column and every row of the primary monitor, and of a virtual screen over two monitors.
  for (const int32_t extent : {1920, 1080, 3200, 1, 2, 32768}) {
    for (int32_t pixel = 0; pixel < extent; ++pixel) {
      const int32_t sent = extent == 1 ? 0 : DriverNormalised(pixel, extent);
      // The origin of -7 shows that the left or top edge is added to the scaled offset. Even at
      // 32768 pixels neighbours lie about two units apart, so truncation cannot merge them.
      ASSERT_EQ(NormalisedToPixel(sent, -7, extent), pixel - 7) << extent << ": " << pixel;
    }
  }

  SimConfig config;
  config.display.monitors = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};
  SimDesktop sim(config);
  for (int32_t i = 0; i < 1920; ++i) {  // through the port: each column once, each row at least once
    const Point p = {i, i % 1080};
    sim.input.SendMouse({DriverNormalised(p.x, 1920), DriverNormalised(p.y, 1080), kMove | kAbsolute});
    ASSERT_EQ(sim.input.CursorPos(), p);
  }
  for (int32_t i = 0; i < 3200; ++i) {
    // Columns run over both monitors, from -1280 to 1919. Rows stop at 1023 because the left
    // monitor is only 1024 high; further down, a point there would be on no monitor and the cursor
    // would not stay on it.
    const Point p = {i - 1280, i % 1024};
    // With kVirtualDesk the values count from the virtual screen's corner, so 1280 is added to x,
    // and the extents are its 3200 by 1080.
    sim.input.SendMouse(
        {DriverNormalised(p.x + 1280, 3200), DriverNormalised(p.y, 1080), kMove | kAbsolute | kVirtualDesk});
    ASSERT_EQ(sim.input.CursorPos(), p);
  }
  sim.input.SendMouse({32784, 32797, kMove | kAbsolute});
  EXPECT_EQ(sim.input.CursorPos(), (Point{960, 540}));
  sim.input.SendMouse({65535, 65535, kMove | kAbsolute});
  EXPECT_EQ(sim.input.CursorPos(), (Point{1919, 1079}));
}

TEST(SimInput, TheMouseDriverReachesEveryPixelOfThePrimaryMonitor) {
  SimDesktop sim;
  Random random;
  const Platform ports = sim.Ports();
  MouseDriver driver(ports.desktop, ports.input, ports.clock, ports.messages, random);
  for (int32_t y = 0; y < 1080; ++y) {
    for (int32_t x = 0; x < 1920; ++x) {
      driver.MoveCursorTo({x, y});
      ASSERT_EQ(sim.input.CursorPos(), (Point{x, y}));
    }
    // Otherwise the log would go on growing through some two million moves.
    sim.input.ClearLog();
  }
}

TEST(SimInput, TheCursorStaysOnTheMonitors) {
  SimConfig config;
  config.display.monitors = {{0, 0, 1920, 1080}, {1920, 200, 3200, 1224}};
  SimDesktop sim(config);
  // Monitors exclude their right and bottom edges, so the second one's last column is 3199. A
  // point off both goes to the nearest: (1950, 100) is 31 pixels past the primary's last column
  // but 100 above the second monitor, so it goes left to 1919.
  const struct {
    Point to;
    Point expected;
  } cases[] = {
      {{-50, 500}, {0, 500}},       {{5000, -20}, {3199, 200}}, {{1950, 100}, {1919, 100}},
      {{2000, 1200}, {2000, 1200}}, {{100, 1150}, {100, 1079}},
  };
  for (const auto& c : cases) {
    sim.input.SetCursorPos(c.to);
    EXPECT_EQ(sim.input.CursorPos(), c.expected) << c.to.x << "," << c.to.y;
  }
  sim.input.SetCursorPos({100, 100});
  sim.input.SendMouse({-30, 5, kMove});  // relative
  EXPECT_EQ(sim.input.CursorPos(), (Point{70, 105}));
  const ScreenMetrics m = sim.input.Metrics();
  EXPECT_EQ((std::vector<int32_t>{m.primaryWidth, m.primaryHeight, m.virtualLeft, m.virtualTop,
                                  m.virtualWidth, m.virtualHeight, m.dpiX}),
            (std::vector<int32_t>{1920, 1080, 0, 0, 3200, 1224, 96}));
}

// A game window at (100, 100) with a child panel that does not handle the mouse, and a second window.
struct MouseFixture {
  explicit MouseFixture(bool swapped = false) : sim(Config(swapped)) {
    game = sim.windows.Create({.title = "game", .rect = {100, 100, 500, 400}});
    panel = sim.windows.Create({.rect = {150, 150, 250, 250}, .parent = game});
    other = sim.windows.Create({.title = "other", .rect = {600, 100, 800, 300}});
    for (const WindowHandle w : {game, other}) {
      // The handlers capture this, so the fixture must not be copied or moved once built. Moves
      // are left out, so indexes into seen count button events only.
      sim.windows.OnMouse(w, [this, w](const SimMouse& m) {
        if (m.action != SimMouse::Action::Move) seen.push_back({w, m});
      });
    }
  }
  static SimConfig Config(bool swapped) {
    SimConfig config;
    config.buttonsSwapped = swapped;
    return config;
  }
  struct Seen {
    WindowHandle window;
    SimMouse mouse;
  };
  SimDesktop sim;
  WindowHandle game, panel, other;
  std::vector<Seen> seen;
};

TEST(SimInput, ButtonsGoToTheWindowUnderTheCursorAndShowInTheAsyncState) {
  MouseFixture f;
  Input& input = f.sim.input;
  input.SetCursorPos({160, 170});
  input.SendMouse({0, 0, kLeftDown});
  EXPECT_TRUE(input.IsKeyDown(keys::kLeftButton));
  EXPECT_FALSE(input.IsKeyDown(keys::kRightButton));
  input.SendMouse({0, 0, kLeftUp});
  EXPECT_FALSE(input.IsKeyDown(keys::kLeftButton));
  input.SetCursorPos({700, 200});
  f.sim.windows.SetForegroundWindow(f.game);
  // One event with both flags arrives as two, a press and then a release.
  input.SendMouse({0, 0, kRightDown | kRightUp});
  EXPECT_EQ(f.sim.windows.ForegroundWindow(), f.other);  // a click activates and raises
  EXPECT_EQ(f.sim.windows.TopLevelWindows().front(), f.other);
  input.SendMouse({0, 0, kMiddleDown});
  EXPECT_TRUE(input.IsKeyDown(0x04));
  input.SendMouse({0, 0, kMiddleUp});
  input.SetCursorPos({1500, 900});
  input.SendMouse({0, 0, kLeftDown | kLeftUp});  // on the bare desktop: nothing hears it
  EXPECT_EQ(f.sim.windows.ForegroundWindow(), kNoWindow);

  // Two each for the left, right and middle clicks; the click on the desktop adds none. ASSERT
  // guards the indexing below.
  ASSERT_EQ(f.seen.size(), 6u);
  const SimMouse& press = f.seen[0].mouse;
  EXPECT_EQ(f.seen[0].window, f.game);  // the panel has no mouse handler; its parent gets it
  EXPECT_EQ(press.hit, f.panel);
  EXPECT_EQ(press.action, SimMouse::Action::Down);
  EXPECT_EQ(press.button, SimButton::Left);
  EXPECT_EQ(press.screen, (Point{160, 170}));
  // Relative to the window that handles the event: 160 - 100 and 170 - 100. Relative to the panel
  // it would be (10, 20).
  EXPECT_EQ(press.local, (Point{60, 70}));
  EXPECT_EQ(f.seen[1].mouse.action, SimMouse::Action::Up);
  EXPECT_EQ(f.seen[2].window, f.other);
  EXPECT_EQ(f.seen[2].mouse.button, SimButton::Right);
  EXPECT_EQ(f.seen[3].mouse.action, SimMouse::Action::Up);
  EXPECT_EQ(f.seen[4].mouse.button, SimButton::Middle);
}

TEST(SimInput, APressedButtonKeepsTheMouseWithTheWindowThatGotThePress) {
  MouseFixture f;
  std::vector<Point> moves;
  // Replaces the fixture's handler for the game, which drops moves; were both to run, each press
  // would be recorded twice.
  f.sim.windows.OnMouse(f.game, [&](const SimMouse& m) {
    if (m.action == SimMouse::Action::Move)
      moves.push_back(m.local);
    else
      f.seen.push_back({f.game, m});
  });
  f.sim.input.SetCursorPos({200, 200});
  f.sim.hand.Press();
  f.sim.hand.Move({700, 200});  // over the other window
  f.sim.hand.Release();
  f.sim.hand.Press();  // a new press starts over
  ASSERT_EQ(f.seen.size(), 3u);
  EXPECT_EQ(f.seen[1].window, f.game);
  // The window under the cursor is reported as hit although the event goes to the game.
  // Coordinates stay relative to the game, so 700 - 100 = 600 lies outside its width of 400.
  EXPECT_EQ(f.seen[1].mouse.hit, f.other);
  EXPECT_EQ(f.seen[1].mouse.local, (Point{600, 100}));
  EXPECT_EQ(f.seen[2].window, f.other);
  EXPECT_EQ(moves.back(), (Point{600, 100}));
}

TEST(SimInput, SwappedButtonsReachWindowsSwappedWhileTheAsyncStateStaysPhysical) {
  MouseFixture f(/*swapped=*/true);
  Input& input = f.sim.input;
  EXPECT_TRUE(input.ButtonsSwapped());
  input.SetCursorPos({200, 200});
  input.SendMouse({0, 0, kRightDown});  // what the driver sends for the primary button
  EXPECT_TRUE(input.IsKeyDown(keys::kRightButton));
  EXPECT_FALSE(input.IsKeyDown(keys::kLeftButton));
  input.SendMouse({0, 0, kRightUp});
  input.SendMouse({0, 0, kLeftDown});
  EXPECT_TRUE(input.IsKeyDown(keys::kLeftButton));
  // Down and up of the physical right button, then down of the left. The window is told Left for
  // the first two and Right for the third.
  ASSERT_EQ(f.seen.size(), 3u);
  EXPECT_EQ(f.seen[0].mouse.button, SimButton::Left);
  EXPECT_EQ(f.seen[2].mouse.button, SimButton::Right);

  input.SendMouse({0, 0, kLeftUp});
  f.sim.hand.Press();  // the user's primary button is the physical right one
  EXPECT_TRUE(input.IsKeyDown(keys::kRightButton));
  EXPECT_EQ(f.seen.back().mouse.button, SimButton::Left);
}

TEST(SimInput, KeysGoToTheForegroundWindowAndIntoTheLog) {
  SimDesktop sim;
  const WindowHandle browser = sim.windows.Create({.title = "browser"});
  // Created without activation, so the browser keeps the foreground and should get every key.
  const WindowHandle mine = sim.windows.Create({.title = "mine", .activate = false});
  std::vector<KeyEvent> browserKeys;
  sim.windows.OnKey(browser, [&](const KeyEvent& k) { browserKeys.push_back(k); });
  sim.windows.OnKey(mine, [](const KeyEvent&) { ADD_FAILURE() << "not the foreground window"; });

  const std::vector<KeyEvent> chord = {
      {keys::kControl, 0}, {keys::kZero, 0}, {keys::kZero, keys::kKeyUp}, {keys::kControl, keys::kKeyUp}};
  for (const KeyEvent& k : chord) {
    sim.input.SendKey(k);
    // Zero's press must find Control still down, or the two would not form a chord.
    if (k.virtualKey == keys::kZero && k.flags == 0) {
      EXPECT_TRUE(sim.input.IsKeyDown(keys::kControl));
    }
  }
  EXPECT_FALSE(sim.input.IsKeyDown(keys::kControl));
  EXPECT_EQ(browserKeys, chord);
  EXPECT_EQ(sim.input.KeyLog(), chord);
}

TEST(SimInput, TheLogHoldsEveryEventWithItsTimeAndSource) {
  SimDesktop sim;
  sim.input.SetCursorPos({10, 10});
  sim.clock.Sleep(250);
  sim.input.SendMouse({DriverNormalised(20, 1920), DriverNormalised(30, 1080), kMove | kAbsolute});
  // Due at 255, within the sleep from 250 to 260 that follows, so the key arrives while the
  // program waits and is logged at its own time, not at the end of the sleep.
  sim.hand.KeyAt(sim.clock.Elapsed() + 5, keys::kControl, true);
  sim.clock.Sleep(10);
  sim.hand.Press();

  using Kind = SimInputRecord::Kind;
  const std::vector<SimInputRecord>& log = sim.input.Log();
  ASSERT_EQ(log.size(), 4u);
  const struct {
    SimTime time;
    SimInputSource source;
    Kind kind;
    Point cursor;
  } expected[] = {{0, SimInputSource::Program, Kind::Cursor, {10, 10}},
                  {250, SimInputSource::Program, Kind::Mouse, {20, 30}},
                  {255, SimInputSource::User, Kind::Key, {20, 30}},
                  {260, SimInputSource::User, Kind::Mouse, {20, 30}}};
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].time, expected[i].time) << i;
    EXPECT_EQ(log[i].source, expected[i].source) << i;
    EXPECT_EQ(log[i].kind, expected[i].kind) << i;
    EXPECT_EQ(log[i].cursor, expected[i].cursor) << i;
  }
  EXPECT_EQ(log[3].mouse.flags, kLeftDown);
  sim.input.ClearLog();
  EXPECT_TRUE(sim.input.Log().empty());
}

// Monitors of different heights leave part of the virtual screen on no monitor. A press aimed
// there would land where the system keeps the cursor, at the nearest monitor's edge, close enough
// to pass for the point: the driver presses (and moves) only where a monitor shows the point.
TEST(SimInput, TheMouseDriverPressesNothingWhereNoMonitorShows) {
  SimConfig config;
  config.display.monitors = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
  SimDesktop sim(config);
  // The window reaches over both monitors and below them, so each point tried lies inside it and
  // only the monitors decide whether a press happens.
  const WindowHandle game = sim.windows.Create({.title = "Game", .rect = {1800, 800, 2500, 1100}});
  Random random;
  const Platform ports = sim.Ports();
  MouseDriver driver(ports.desktop, ports.input, ports.clock, ports.messages, random);
  const auto presses = [&] {
    return std::count_if(sim.input.Log().begin(), sim.input.Log().end(),
                         [](const SimInputRecord& r) { return (r.mouse.flags & kLeftDown) != 0; });
  };
  struct Case {
    const char* name;
    Point screen;
    bool pressed;
  };
  const Case cases[] = {
      {"on the second monitor, at its bottom row", {2000, 1023}, true},
      {"two rows below the second monitor", {2000, 1026}, false},
      {"on the primary, below the second's bottom", {1900, 1070}, true},
      {"below every monitor", {1900, 1090}, false},
  };
  for (const Case& c : cases) {
    sim.input.ClearLog();
    const Point point{c.screen.x - 1800, c.screen.y - 800};
    // The driver takes positions relative to the window, so (2000, 1023) becomes (200, 223). A
    // rectangle of one pixel leaves a single point to choose.
    EXPECT_EQ(driver.ClickOnceInRect(game, {point.x, point.y, point.x + 1, point.y + 1}, 0, false, 0, 0), c.pressed)
        << c.name;
    EXPECT_EQ(driver.PressAndHold(game, point, 0, 100, false, false, 0), c.pressed) << c.name;
    // One press from each of the two calls above.
    EXPECT_EQ(presses(), c.pressed ? 2 : 0) << c.name;
    if (!c.pressed) EXPECT_TRUE(sim.input.Log().empty()) << c.name << ": not even a move";
  }
}

}  // namespace
}  // namespace zephyrin
