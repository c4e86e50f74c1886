/*
 * Checks the simulated message loop: timers and posted commands wait until PumpMessages, RunFor or
 * RunUntil hands them to a window's OnMessage handler. A plain clock Sleep lets timers fall due
 * without delivering them, and the tests use that to build up a backlog. Fixture writes each
 * delivery down as a short string with its time, so order and timing are compared together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

// One window whose message handler records what it gets and then runs an optional reaction.
struct Fixture {
  // Must stay above `window`, whose initialiser already uses it; members are initialised in the
  // order they are declared.
  SimDesktop sim;
  WindowHandle window = sim.windows.Create({.title = "main"});
  std::vector<std::string> got;  // "t7@120" for timer 7 at 120 ms, "c1003@0" for a command
  std::function<void(const SimMessage&)> react;
  Fixture() {
    // The entry is written before `react` runs, so events delivered by a pump inside the reaction
    // come after it in `got`.
    sim.windows.OnMessage(window, [this](const SimMessage& m) {
      got.push_back((m.kind == SimMessage::Kind::Timer ? "t" : "c") + std::to_string(m.id) + "@" +
                    std::to_string(sim.clock.Elapsed()));
      if (react) react(m);
    });
  }
  MessageLoop& loop() { return sim.messages; }
  using Got = std::vector<std::string>;
};

TEST(SimMessages, ATimerNotPumpedForAWhileDeliversOneEvent) {
  Fixture f;
  f.loop().SetTimer(f.window, 1, 20);
  // Five periods of 20 ms pass, but they merge into one pending event, and the second pump finds
  // nothing.
  f.sim.clock.Sleep(100);
  f.loop().PumpMessages();
  f.loop().PumpMessages();
  EXPECT_EQ(f.got, Fixture::Got{"t1@100"});
  f.sim.RunFor(45);  // expiries keep their phase: 120 and 140
  EXPECT_EQ(f.got, (Fixture::Got{"t1@100", "t1@120", "t1@140"}));
}

TEST(SimMessages, SetTimerRestartsWithTheNewPeriodAndKillTimerDropsAPendingEvent) {
  Fixture f;
  f.loop().SetTimer(f.window, 1, 50);
  f.sim.clock.Sleep(40);
  // The new period counts from this call: 40 + 100 = 140, so nothing comes up to 139 and the event
  // arrives with the last millisecond.
  f.loop().SetTimer(f.window, 1, 100);
  EXPECT_EQ(f.sim.messages.TimerPeriod(f.window, 1), 100u);
  f.sim.RunFor(99);
  EXPECT_TRUE(f.got.empty());
  f.sim.RunFor(1);
  EXPECT_EQ(f.got, Fixture::Got{"t1@140"});

  // The clock goes from 140 to 240, when the timer expires again. The sleep does not deliver the
  // event, so KillTimer has one to discard.
  f.sim.clock.Sleep(100);  // pending now
  f.loop().KillTimer(f.window, 1);
  f.sim.RunFor(1000);
  EXPECT_EQ(f.got, Fixture::Got{"t1@140"});
  EXPECT_FALSE(f.sim.messages.TimerPeriod(f.window, 1));

  f.loop().SetTimer(f.window, 2, 0);  // the system's minimum period
  EXPECT_EQ(f.sim.messages.TimerPeriod(f.window, 2), SimMessages::kMinimumPeriod);
}

TEST(SimMessages, PostedMessagesComeFirstThenTimersByExpiryThenId) {
  Fixture f;
  f.loop().SetTimer(f.window, 7, 30);
  f.loop().SetTimer(f.window, 3, 30);
  f.loop().SetTimer(f.window, 5, 20);
  f.sim.clock.Sleep(35);
  f.sim.messages.PostCommand(f.window, 1004);
  f.sim.messages.PostCommand(f.window, 1003);
  f.loop().PumpMessages();
  // Commands keep the order of posting, not of their ids. Timer 5 expired at 20 and goes before
  // the two that expired at 30; of those, 3 goes before 7 although it was set later.
  EXPECT_EQ(f.got, (Fixture::Got{"c1004@35", "c1003@35", "t5@35", "t3@35", "t7@35"}));
}

TEST(SimMessages, HandlersMayPumpAgainAndARunningTimerFiresNestedOnceDueAgain) {
  Fixture f;
  int depth = 0;
  f.react = [&](const SimMessage& m) {
    // The depth check lets timer 1 fire inside its own handler without starting another wait.
    if (m.kind != SimMessage::Kind::Timer || m.id != 1 || depth > 0) return;
    ++depth;
    f.loop().KillTimer(f.window, 2);  // killed: never fires, not even nested
    for (int i = 0; i < 30; ++i) {    // a wait that pumps, 30 ms
      f.loop().PumpMessages();
      f.sim.clock.Sleep(1);
    }
    --depth;
  };
  f.loop().SetTimer(f.window, 1, 20);
  f.loop().SetTimer(f.window, 2, 25);
  f.loop().SetTimer(f.window, 3, 25);
  // The handler entered at 20 pumps at each millisecond up to 49 and sleeps on to 50, delivering
  // timer 3 at 25 and timer 1 at 40. Timer 3 is due again at 50, after the last nested pump, so
  // the outer one delivers it, beyond the 20 ms asked for.
  f.sim.RunFor(20);
  // The outer pump goes on with what fell due during the nested wait.
  EXPECT_EQ(f.got, (Fixture::Got{"t1@20", "t3@25", "t1@40", "t3@50"}));
}

TEST(SimMessages, ADestroyedWindowTakesItsTimersAndMessagesAlong) {
  Fixture f;
  f.loop().SetTimer(f.window, 1, 10);
  f.sim.messages.PostCommand(f.window, 1003);
  f.sim.windows.Destroy(f.window);
  EXPECT_FALSE(f.sim.messages.NextEventTime());
  // Setting a timer for a destroyed window or for kNoWindow leaves nothing scheduled.
  f.loop().SetTimer(f.window, 1, 10);
  f.loop().SetTimer(kNoWindow, 1, 10);
  EXPECT_FALSE(f.sim.messages.NextEventTime());

  // A handler may destroy its own window.
  Fixture g;
  // The first command destroys the window, so the second command and the timer are never
  // delivered.
  g.react = [&](const SimMessage&) { g.sim.windows.Destroy(g.window); };
  g.loop().SetTimer(g.window, 1, 10);
  g.sim.messages.PostCommand(g.window, 1);
  g.sim.messages.PostCommand(g.window, 2);
  g.sim.RunFor(100);
  EXPECT_EQ(g.got, Fixture::Got{"c1@0"});
}

TEST(SimMessages, RunForCoversADayOfTimersAndUserActions) {
  SimDesktop sim;
  const WindowHandle window = sim.windows.Create({});
  int searches = 0;
  int clockTicks = 0;
  sim.windows.OnMessage(window, [&](const SimMessage& m) {
    if (m.id == 104) {  // re-armed by its handler
      ++searches;
      sim.messages.KillTimer(window, 104);
      sim.messages.SetTimer(window, 104, 500);
    } else if (m.id == 107) {
      ++clockTicks;
    }
  });
  sim.messages.SetTimer(window, 104, 500);
  sim.messages.SetTimer(window, 107, 1000);
  sim.hand.PressAt(12 * kSimHour + 1);
  sim.RunFor(24 * kSimHour);
  // A day is 86,400,000 ms: divided by 500 that is 172,800, and by 1000 it is 86,400. Re-arming
  // causes no drift because the handler runs at the moment of expiry, and the events due exactly
  // at the end of the day count too.
  EXPECT_EQ(searches, 172800);
  EXPECT_EQ(clockTicks, 86400);
  EXPECT_EQ(sim.clock.Elapsed(), 24 * kSimHour);
  ASSERT_EQ(sim.input.Log().size(), 1u);
  EXPECT_EQ(sim.input.Log()[0].time, 12 * kSimHour + 1);
}

TEST(SimMessages, RunUntilStopsAtTheFirstMomentThePredicateHolds) {
  Fixture f;
  f.loop().SetTimer(f.window, 1, 300);
  // The third event comes at 3 × 300 = 900, and the clock stops there instead of using up the
  // limit.
  EXPECT_TRUE(f.sim.RunUntil([&] { return f.got.size() == 3; }, 10'000));
  EXPECT_EQ(f.sim.clock.Elapsed(), 900u);
  // The limit counts from the current time: 900 + 250 = 1150, just before the next event at 1200,
  // so the count stays at three.
  EXPECT_FALSE(f.sim.RunUntil([] { return false; }, 250));
  EXPECT_EQ(f.sim.clock.Elapsed(), 1150u);
  EXPECT_EQ(f.got.size(), 3u);
}

}  // namespace
}  // namespace zephyrin
