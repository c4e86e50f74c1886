/*
 * Checks the simulated clock, whose time moves when a test calls Sleep and not with real time.
 * Sleep runs the actions scheduled with At, and those of the simulated user's hand, at their own
 * moments on the way, and windows can watch the time through OnTime. Timer messages are not
 * delivered by Sleep; they need a pump.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

TEST(SimClock, TickCountWrapsAndDifferencesStayRight) {
  SimConfig config;
  // The count starts 0x100 ms before it wraps. Sleeping 0x180 uses 0x100 to reach zero and leaves
  // 0x80, and the unsigned subtraction 0x80 - 0xFFFFFF00 still gives 0x180.
  config.startTick = 0xFFFFFF00u;
  SimDesktop sim(config);
  const uint32_t before = sim.clock.TickCount();
  sim.clock.Sleep(0x180);
  EXPECT_EQ(sim.clock.TickCount(), 0x80u);
  EXPECT_EQ(sim.clock.TickCount() - before, 0x180u);
  EXPECT_EQ(sim.clock.Elapsed(), 0x180u);
}

TEST(SimClock, NowIsTheStartDatePlusTheVirtualTime) {
  const struct {
    LocalTime start;
    SimTime later;
    LocalTime expected;
  } cases[] = {
      {{2024, 6, 3, 9, 30, 0, 0}, 0, {2024, 6, 3, 9, 30, 0, 0}},
      {{2023, 12, 31, 23, 59, 59, 500}, 600, {2024, 1, 1, 0, 0, 0, 100}},
      {{2024, 2, 28, 12, 0, 0, 0}, 24 * kSimHour, {2024, 2, 29, 12, 0, 0, 0}},
      {{2023, 2, 28, 12, 0, 0, 0}, 24 * kSimHour, {2023, 3, 1, 12, 0, 0, 0}},
      {{2024, 6, 3, 9, 30, 0, 0}, 25 * kSimHour + 10 * kSimSecond, {2024, 6, 4, 10, 30, 10, 0}},
      {{2024, 6, 3, 9, 30, 0, 0}, 50ull * 24 * kSimHour, {2024, 7, 23, 9, 30, 0, 0}},  // past a tick wrap
  };
  // The carry runs through all fields: 59.500 s plus 600 ms is 60.100 s, which rolls over into the
  // new year. 28 February leads to the 29th in 2024 but to 1 March in 2023. Fifty days are
  // 4,320,000,000 ms, more than 32 bits hold, so the sum must be done in a wider type.
  for (const auto& c : cases) {
    EXPECT_EQ(AddMilliseconds(c.start, c.later), c.expected) << c.later;
  }
  SimConfig config;
  config.startTime = {2023, 12, 31, 23, 59, 59, 500};
  SimDesktop sim(config);
  sim.clock.Sleep(600);
  EXPECT_EQ(sim.clock.Now(), (LocalTime{2024, 1, 1, 0, 0, 0, 100}));
}

TEST(SimClock, ScheduledActionsFireInsideASleepAtTheirOwnTime) {
  SimDesktop sim;
  std::vector<std::pair<char, SimTime>> fired;
  // `name` is captured by value because it is a parameter of `record` and is gone when the
  // returned action runs; `sim` and `fired` outlive the action and stay references.
  const auto record = [&](char name) { return [&, name] { fired.push_back({name, sim.clock.Elapsed()}); }; };
  sim.clock.At(30, record('b'));
  sim.clock.At(10, record('a'));
  sim.clock.At(30, record('c'));  // equal times keep the order scheduled
  sim.clock.At(500, record('z'));
  sim.clock.Sleep(100);
  EXPECT_EQ(fired, (std::vector<std::pair<char, SimTime>>{{'a', 10}, {'b', 30}, {'c', 30}}));
  EXPECT_EQ(sim.clock.Elapsed(), 100u);
  EXPECT_EQ(sim.clock.NextActionTime(), 500u);

  sim.clock.At(50, record('p'));  // already past: fires at the next advance, at the current time
  // Even a sleep of zero counts as an advance and runs what is overdue.
  sim.clock.Sleep(0);
  EXPECT_EQ(fired.back(), (std::pair<char, SimTime>{'p', 100}));
}

TEST(SimClock, WindowsSeeTimePassButSleepDispatchesNoMessage) {
  SimDesktop sim;
  const WindowHandle game = sim.windows.Create({});
  std::vector<SimTime> seen;
  int timerEvents = 0;
  sim.windows.OnTime(game, [&](SimTime now) { seen.push_back(now); });
  sim.windows.OnMessage(game, [&](const SimMessage&) { ++timerEvents; });
  sim.messages.SetTimer(game, 1, 10);
  // The empty action splits the sleep at 25, so the window is told the time at 25 and again at the
  // end, 40. The 10 ms timer adds no such stops, and its events stay undelivered because nothing
  // pumps.
  sim.clock.At(25, [] {});
  sim.clock.Sleep(40);
  EXPECT_EQ(seen, (std::vector<SimTime>{25, 40}));
  EXPECT_EQ(timerEvents, 0);
}

// A hold in the way the mouse driver does one: press, then poll the cursor every 5 ms until the hold
// time is over or the cursor has left the pressed point.
TEST(SimClock, TheUsersHandBreaksAHoldHalfway) {
  SimDesktop sim;
  const WindowHandle game = sim.windows.Create({.rect = {0, 0, 800, 600}});
  std::vector<SimMouse::Action> gameSaw;
  sim.windows.OnMouse(game, [&](const SimMouse& m) { gameSaw.push_back(m.action); });
  Input& input = sim.input;
  input.SetCursorPos({400, 300});
  // Drops whatever the window heard while the cursor was being placed, so that only the hold
  // itself is compared.
  gameSaw.clear();

  // 700 is a multiple of the 5 ms poll, so the first poll that sees x = 460 is at exactly 700 and
  // the elapsed time can be compared for equality.
  sim.hand.MoveAt(sim.clock.Elapsed() + 700, {460, 300});
  const uint32_t start = sim.clock.TickCount();
  input.SendMouse({0, 0, mouse_flags::kLeftDown});
  bool aborted = false;
  while (sim.clock.TickCount() - start < 2000) {
    if (input.CursorPos().x - 400 > 5) {
      aborted = true;
      break;
    }
    // Needed for the loop to end: the user's move fires, and the tick count grows, only inside a
    // sleep.
    sim.clock.Sleep(5);
  }
  input.SendMouse({0, 0, mouse_flags::kLeftUp});
  EXPECT_TRUE(aborted);
  EXPECT_EQ(sim.clock.TickCount() - start, 700u);
  EXPECT_EQ(gameSaw, (std::vector<SimMouse::Action>{SimMouse::Action::Down, SimMouse::Action::Move,
                                                    SimMouse::Action::Up}));

  // The press is due 3 ms from now: the first sleep stops 1 ms short of it, the second passes it.
  sim.hand.PressAt(sim.clock.Elapsed() + 3);
  sim.clock.Sleep(2);
  EXPECT_FALSE(input.IsKeyDown(keys::kLeftButton));
  sim.clock.Sleep(2);
  EXPECT_TRUE(input.IsKeyDown(keys::kLeftButton));
}

}  // namespace
}  // namespace zephyrin
