/*
 * Checks a mouse driver that moves, clicks and holds inside a window, using fake ports for the
 * desktop, input, clock and message loop. Each operation turns a window position into a screen
 * position, moves there, lets the target settle, presses, releases and, if asked, puts the cursor
 * back. Input events are recorded with their time, flags and cursor, and most tests compare that
 * record. Actions scheduled on the fake clock stand in for a user who takes over the mouse midway.
 * The last tests cover window ancestry, float comparison and point distance.
 */
#include "pixels/mouse_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "pixels/float_compare.h"
#include "pixels/point_distance.h"
#include "tests/support/fake_ports.h"

namespace zephyrin {
namespace {

using fakes::FakeClock;
using fakes::FakeDesktop;
using fakes::FakeInput;
using fakes::FakeMessageLoop;
using namespace mouse_flags;

constexpr WindowHandle kGame = 100;
constexpr Point kUserCursor{5, 5};

// The ports and a driver on them, with the game window's outer corner at (200, 100).
struct Rig {
  explicit Rig(uint32_t startTick = 1000) : clock(startTick) {
    desktop.Add(kGame, {200, 100, 1000, 700});
    input.SetCursorPos(kUserCursor);
  }
  // Members are initialised in this order, so the clock must come before the input built on it and
  // the driver after everything it is given.
  FakeClock clock;
  FakeInput input{clock};
  FakeDesktop desktop;
  FakeMessageLoop messages;
  Random random;
  MouseDriver driver{desktop, input, clock, messages, random};
};

// Reduces recorded events to their flags, in the order sent, so a whole sequence can be compared
// at once.
std::vector<uint32_t> FlagsOf(const std::vector<FakeInput::Sent>& sent) {
  std::vector<uint32_t> flags;
  for (const auto& s : sent) flags.push_back(s.event.flags);
  return flags;
}

TEST(MouseDriver, AbsoluteMovesAreNormalisedOverTheVirtualScreen) {
  constexpr uint32_t kVirtualMove = kMove | kAbsolute | kVirtualDesk;
  const ScreenMetrics single{1920, 1080, 0, 0, 1920, 1080};
  // A taller second monitor to the left of the primary one, its top 360 pixels higher.
  const ScreenMetrics twoMonitors{1920, 1080, -1920, -360, 3840, 1440};
  // With a virtual size of zero the driver scales over the primary screen and leaves out the
  // virtual desk flag.
  const ScreenMetrics primaryOnly{1920, 1080, 0, 0, 0, 0};
  struct Case {
    ScreenMetrics metrics;
    Point screen;
    MouseEvent expected;
  };
  // A coordinate is its offset from the screen's edge times 65535, divided by the size less one
  // and rounded down: 960 * 65535 / 1919 = 32784. Over two monitors x = -960 is 960 pixels from
  // the left edge, and 960 * 65535 / 3839 = 16388. Dividing by size less one lets the last pixel,
  // 1919, reach exactly 65535.
  for (const Case& c : {
           Case{single, {960, 540}, {32784, 32797, kVirtualMove}},
           Case{single, {1919, 1079}, {65535, 65535, kVirtualMove}},
           Case{single, {0, 0}, {0, 0, kVirtualMove}},
           Case{twoMonitors, {-960, 0}, {16388, 16395, kVirtualMove}},
           Case{twoMonitors, {960, 540}, {49164, 40987, kVirtualMove}},
           Case{twoMonitors, {-1920, -360}, {0, 0, kVirtualMove}},
           Case{twoMonitors, {-5000, 90000}, {0, 65535, kVirtualMove}},  // off every screen: clamped
           Case{primaryOnly, {960, 540}, {32784, 32797, kMove | kAbsolute}},
       }) {
    Rig rig;
    rig.input.metrics = c.metrics;
    rig.driver.MoveCursorTo(c.screen);
    ASSERT_EQ(rig.input.sent.size(), 1u);
    EXPECT_EQ(rig.input.sent[0].event, c.expected) << c.screen.x << "," << c.screen.y;
  }
}

TEST(MouseDriver, ClicksLandOnEveryPixelOfTheRectangleAndNowhereElse) {
  Rig rig;
  std::set<std::pair<int32_t, int32_t>> clicked;
  for (int i = 0; i < 200; ++i) {
    // Clearing the record makes the first button event below belong to this click.
    rig.input.sent.clear();
    ASSERT_TRUE(rig.driver.ClickOnceInRect(kGame, {10, 20, 13, 22}, mouse_button::kPrimary, false, 0, 0));
    const Point at = rig.input.Buttons().at(0).cursor;
    clicked.insert({at.x, at.y});
  }
  // The window's corner (200, 100) is added to the rectangle, and its right and bottom are
  // excluded: x runs from 210 to 212 and y from 120 to 121.
  const std::set<std::pair<int32_t, int32_t>> all{{210, 120}, {211, 120}, {212, 120},
                                                  {210, 121}, {211, 121}, {212, 121}};
  EXPECT_EQ(clicked, all);

  for (uint32_t seed : {1u, 2u, 77u, 12345u}) {
    rig.random.Seed(seed);
    rig.input.sent.clear();
    // A rectangle of one pixel leaves nothing to chance, so every seed must give (200 + 100, 100 +
    // 200).
    ASSERT_TRUE(rig.driver.ClickOnceInRect(kGame, {100, 200, 101, 201}, mouse_button::kPrimary, false, 0, 0));
    EXPECT_EQ(rig.input.Buttons().at(0).cursor, (Point{300, 300}));
  }
}

TEST(MouseDriver, ButtonsFollowTheSystemsSwapSetting) {
  struct Case {
    bool swapped;
    int button;
    std::vector<uint32_t> click;
    std::vector<uint32_t> hold;
  };
  // Buttons 0 and 1 are logical and trade places when the system swaps them. Button 2 is the
  // middle one for a click, but a hold sends the right button for it, swapped or not.
  for (const Case& c : {
           Case{false, 0, {kLeftDown, kLeftUp}, {kLeftDown, kLeftUp}},
           Case{false, 1, {kRightDown, kRightUp}, {kRightDown, kRightUp}},
           Case{false, 2, {kMiddleDown, kMiddleUp}, {kRightDown, kRightUp}},
           Case{true, 0, {kRightDown, kRightUp}, {kRightDown, kRightUp}},
           Case{true, 1, {kLeftDown, kLeftUp}, {kLeftDown, kLeftUp}},
           Case{true, 2, {kMiddleDown, kMiddleUp}, {kRightDown, kRightUp}},
       }) {
    Rig rig;
    rig.input.swapped = c.swapped;
    ASSERT_TRUE(rig.driver.ClickOnceInRect(kGame, {0, 0, 5, 5}, c.button, false, 0, 0));
    EXPECT_EQ(FlagsOf(rig.input.Buttons()), c.click) << c.swapped << " " << c.button;
    rig.input.sent.clear();
    ASSERT_TRUE(rig.driver.PressAndHold(kGame, {3, 3}, c.button, 0, false, false, 0));
    EXPECT_EQ(FlagsOf(rig.input.Buttons()), c.hold) << c.swapped << " " << c.button;
  }
}

TEST(MouseDriver, DoubleClickTimingAndCursorRestore) {
  constexpr uint32_t kSettle = 30;
  constexpr uint32_t kRestoreDelay = 20;
  // The range starts inside out, so the first press measured replaces both ends.
  uint64_t shortest = 100;
  uint64_t longest = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Rig rig;
    rig.random.Seed(seed);
    ASSERT_TRUE(rig.driver.ClickInRect(kGame, {40, 50, 60, 70}, mouse_button::kPrimary, true, true, kRestoreDelay,
                                       kSettle));
    const auto& s = rig.input.sent;
    // The record is move, down, up, down, up, move back. The indices below rely on this order,
    // which is why a mismatch ends the test here.
    ASSERT_EQ(FlagsOf(s), (std::vector<uint32_t>{kMove | kAbsolute | kVirtualDesk, kLeftDown, kLeftUp, kLeftDown,
                                                 kLeftUp, kMove | kAbsolute | kVirtualDesk}));
    EXPECT_EQ(s[1].time - s[0].time, kSettle);
    // The pause between the two clicks is fixed at 10 ms; only the length of each press is random.
    EXPECT_EQ(s[3].time - s[2].time, 10u);
    EXPECT_EQ(s[5].time - s[4].time, kRestoreDelay);
    EXPECT_EQ(s[5].cursor, kUserCursor);
    for (const uint64_t press : {s[2].time - s[1].time, s[4].time - s[3].time}) {
      shortest = std::min(shortest, press);
      longest = std::max(longest, press);
    }
  }
  // Over 80 presses both ends of the range must turn up, so the test fails if the press length is
  // constant or its range is narrower than 8 to 15 ms.
  EXPECT_EQ(shortest, 8u);
  EXPECT_EQ(longest, 15u);
}

TEST(MouseDriver, HoldLastsTheHoldTimeAcrossTheTickWrap) {
  struct Case {
    uint32_t startTick;
    int32_t holdTime;
    uint64_t shortest;
    uint64_t longest;
  };
  // A hold time of zero or less is a press of ordinary click length. The last case starts 256 ms
  // before the 32-bit tick count wraps, so the wrap falls within the hold; elapsed time then comes
  // out right only as an unsigned difference, not by comparing tick values.
  for (const Case& c : {
           Case{1000, 0, 8, 15},
           Case{1000, -5, 8, 15},
           Case{1000, 400, 400, 404},  // released at the first 5 ms poll at or after the hold time
           Case{0xFFFFFF00u, 400, 400, 404},
       }) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      Rig rig(c.startTick);
      rig.random.Seed(seed);
      ASSERT_TRUE(rig.driver.PressAndHold(kGame, {30, 40}, mouse_button::kPrimary, c.holdTime, false, false, 0));
      const auto& s = rig.input.sent;
      // Move, press and release, with no move back because restoring was not asked for.
      ASSERT_EQ(s.size(), 3u);
      EXPECT_EQ(s[1].cursor, (Point{230, 140}));
      EXPECT_GE(s[1].time - s[0].time, 50u);  // the target settles under the cursor first
      EXPECT_LE(s[1].time - s[0].time, 57u);
      EXPECT_GE(s[2].time - s[1].time, c.shortest) << c.startTick << " " << c.holdTime;
      EXPECT_LE(s[2].time - s[1].time, c.longest) << c.startTick << " " << c.holdTime;
    }
  }
}

TEST(MouseDriver, MovingTheMouseMoreThanFivePixelsBreaksTheHold) {
  constexpr uint64_t kUserMoves = 1000 + 200;  // well inside the hold
  struct Case {
    int32_t dx;
    int32_t dy;
    bool broken;
  };
  // The limit applies to each axis by itself: (5, 5) is about 7 pixels away in a straight line and
  // still does not break the hold.
  for (const Case& c : {Case{6, 0, true}, Case{0, -6, true}, Case{5, 5, false}, Case{-5, -5, false}}) {
    Rig rig;
    const Point pressed{230, 140};
    // The action runs when the fake clock reaches 1200, while the driver is waiting in its hold;
    // the press began between 1050 and 1057.
    rig.clock.At(kUserMoves, [&] { rig.input.SetCursorPos({pressed.x + c.dx, pressed.y + c.dy}); });
    const bool held = rig.driver.PressAndHold(kGame, {30, 40}, mouse_button::kPrimary, 1000, true, false, 20);
    EXPECT_EQ(held, !c.broken) << c.dx << "," << c.dy;
    const auto& s = rig.input.sent;
    // The release and the move back are sent in either case; a broken hold must never leave the
    // button down.
    ASSERT_EQ(s.size(), 4u);
    if (c.broken) {
      EXPECT_LE(s[2].time - kUserMoves, 5u);  // released at the next poll
    } else {
      EXPECT_GE(s[2].time - s[1].time, 1000u);
    }
    EXPECT_EQ(s[3].time - s[2].time, 20u);  // the cursor still goes back
    EXPECT_EQ(s[3].cursor, kUserCursor);
  }
}

TEST(MouseDriver, ABrokenFirstHoldStillMakesTheSecondPressAndStaysFalse) {
  Rig rig;
  // The first press starts by 1057 and should last 300 ms, so a move at 1150 interrupts it. The
  // second hold succeeding or not cannot turn the result back to true.
  rig.clock.At(1000 + 150, [&] { rig.input.SetCursorPos({400, 400}); });
  EXPECT_FALSE(rig.driver.PressAndHold(kGame, {30, 40}, mouse_button::kPrimary, 300, false, true, 0));
  const auto buttons = rig.input.Buttons();
  ASSERT_EQ(FlagsOf(buttons), (std::vector<uint32_t>{kLeftDown, kLeftUp, kLeftDown, kLeftUp}));
  EXPECT_EQ(buttons[2].time - buttons[1].time, 10u);
  EXPECT_LE(buttons[3].time - buttons[2].time, 15u);  // the second hold ends at its first poll
}

TEST(MouseDriver, NothingIsPressedOnceTheUserHasTheMouse) {
  // The cursor reaches the target at 1000; the settle before a hold lasts 50 to 57 ms, a click's
  // is given.
  struct Case {
    const char* name;
    std::function<void(Rig&)> user;
  };
  for (const Case& c : {
           Case{"button held", [](Rig& r) { r.input.keysDown.insert(keys::kLeftButton); }},
           Case{"cursor moved 6 pixels", [](Rig& r) { r.input.SetCursorPos({236, 140}); }},
       }) {
    for (const bool hold : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hold ? ", hold" : ", click"));
      Rig rig;
      // At 1020 both variants are still settling, so the driver has to look at the button and the
      // cursor again just before it presses.
      rig.clock.At(1000 + 20, [&] { c.user(rig); });
      // The click's rectangle is a single pixel, which puts the cursor at exactly (230, 140) as in
      // the hold; the 6 pixel move to (236, 140) depends on that.
      const bool done = hold ? rig.driver.PressAndHold(kGame, {30, 40}, mouse_button::kPrimary, 500, true, false, 20)
                             : rig.driver.ClickInRect(kGame, {30, 40, 31, 41}, 0, true, false, 20, 30);
      EXPECT_FALSE(done);
      EXPECT_TRUE(rig.input.Buttons().empty());
      EXPECT_EQ(rig.input.CursorPos(), kUserCursor) << "the cursor still goes back";
    }
  }
}

// The user grabs the mouse during a click or a hold: moved elsewhere and pressed, the cursor stays
// in their hand; only moved (or only pressed where the driver put it), it goes back as always.
TEST(MouseDriver, TheCursorGoesBackUnlessTheUserHoldsTheButtonElsewhere) {
  // This point differs from both the press position and the cursor's original place, so the
  // outcome shows which of them the driver chose.
  constexpr Point kElsewhere{1300, 200};
  struct Case {
    const char* name;
    bool moves;
    bool presses;
    Point cursorAfter;
  };
  for (const Case& c : {
           Case{"moved and pressed", true, true, kElsewhere},
           Case{"moved only", true, false, kUserCursor},
           Case{"pressed only", false, true, kUserCursor},
       }) {
    for (const bool hold : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hold ? ", hold" : ", click"));
      Rig rig;
      // After the press has begun: the settle is 30 ms for the click, at least 50 for the hold.
      rig.clock.At(1000 + 60, [&] {
        if (c.moves) rig.input.SetCursorPos(kElsewhere);
        if (c.presses) rig.input.keysDown.insert(keys::kLeftButton);
      });
      if (hold) {
        rig.driver.PressAndHold(kGame, {30, 40}, mouse_button::kPrimary, 500, true, false, 20);
      } else {
        // With a settle of 55 ms the button goes down at 1055 and stays down for at least 8 ms, so
        // the user's action at 1060 falls within the press.
        rig.driver.ClickInRect(kGame, {30, 40, 31, 41}, 0, true, false, 20, 55);
      }
      EXPECT_EQ(rig.input.CursorPos(), c.cursorAfter);
    }
  }
}

TEST(MouseDriver, GoneWindowsAndEmptyRectanglesGetNoInput) {
  const std::vector<std::function<bool(MouseDriver&)>> operations = {
      [](MouseDriver& d) { return d.MoveToPoint(kGame, {1, 1}, true, 0); },
      [](MouseDriver& d) { return d.MoveIntoRect(kGame, {0, 0, 5, 5}, true, 0); },
      [](MouseDriver& d) { return d.ClickInRect(kGame, {0, 0, 5, 5}, 0, true, true, 0, 0); },
      [](MouseDriver& d) { return d.ClickOnceInRect(kGame, {0, 0, 5, 5}, 0, true, 0, 0); },
      [](MouseDriver& d) { return d.PressAndHold(kGame, {1, 1}, 0, 100, true, true, 0); },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    Rig rig;
    // With the window gone there is no corner to add to the position, so an operation must give up
    // before its first move and must not send a restoring move either.
    rig.desktop.Destroy(kGame);
    EXPECT_FALSE(operations[i](rig.driver)) << i;
    EXPECT_TRUE(rig.input.sent.empty()) << i;
  }
  Rig rig;
  // Right equal to left is already empty because the right edge is excluded; the next rectangle is
  // inverted in height.
  EXPECT_FALSE(rig.driver.ClickOnceInRect(kGame, {5, 5, 5, 10}, 0, true, 0, 0));
  EXPECT_FALSE(rig.driver.MoveIntoRect(kGame, {5, 5, 10, 4}, true, 0));
  EXPECT_TRUE(rig.input.sent.empty());
}

TEST(MouseDriver, WaitPumpingDispatchesUntilTheTimeHasPassed) {
  // From 0xFFFFFFF0 the tick count wraps after 16 ms, within the 25 ms wait, and ends at 9. The
  // expected startTick + 25 wraps in the same way.
  for (const uint32_t startTick : {1000u, 0xFFFFFFF0u}) {
    Rig rig(startTick);
    rig.driver.WaitPumping(0);
    EXPECT_EQ(rig.messages.pumps, 0);
    EXPECT_EQ(rig.clock.TickCount(), startTick);
    rig.driver.WaitPumping(25);
    // The message loop is served once for every millisecond waited here, while a wait of zero
    // returns without serving it at all.
    EXPECT_EQ(rig.messages.pumps, 25);
    EXPECT_EQ(rig.clock.TickCount(), startTick + 25);
  }
}

TEST(MouseDriver, PrimaryButtonIsTheRightOneWhenSwapped) {
  struct Case {
    bool swapped;
    int down;
    bool primary;
  };
  // The keys pressed are physical buttons, so with the setting swapped only the right one counts
  // as primary.
  for (const Case& c : {Case{false, keys::kLeftButton, true}, Case{false, keys::kRightButton, false},
                        Case{true, keys::kRightButton, true}, Case{true, keys::kLeftButton, false}}) {
    Rig rig;
    rig.input.swapped = c.swapped;
    rig.input.keysDown = {c.down};
    EXPECT_EQ(rig.driver.IsPrimaryButtonDown(), c.primary) << c.swapped << " " << c.down;
  }
}

TEST(MouseDriver, TopLevelAncestorClimbsParentsAndOwners) {
  Rig rig;
  rig.desktop.Add(101, {}, kGame);   // a child control of the browser
  rig.desktop.Add(102, {}, 101);     // and its child
  rig.desktop.Add(103, {}, kGame);   // a popup owned by the browser
  // The climb stops below the desktop: a window whose parent is the desktop is its own top-level
  // ancestor.
  rig.desktop.Add(104, {}, FakeDesktop::kDesktopWindow);
  // Window 102 takes two steps, by way of 101. No window and the desktop itself come back
  // unchanged.
  for (const auto& [window, ancestor] : std::vector<std::pair<WindowHandle, WindowHandle>>{
           {102, kGame}, {101, kGame}, {103, kGame}, {kGame, kGame}, {104, 104}, {kNoWindow, kNoWindow},
           {FakeDesktop::kDesktopWindow, FakeDesktop::kDesktopWindow}}) {
    EXPECT_EQ(rig.driver.TopLevelAncestor(window), ancestor) << window;
  }
}

TEST(MouseDriver, FloatComparisonsTreatCloserThanOneHundredthAsEqual) {
  struct Case {
    float a;
    float b;
    bool equal;
    bool less;
    bool greater;
    bool greaterOrEqual;
  };
  // 1.0 and 1.005 count as equal, so greater-or-equal holds although the first is smaller, and
  // neither strict comparison does. At 0.02 apart the ordinary order applies.
  for (const Case& c : {Case{1.0f, 1.005f, true, false, false, true}, Case{1.0f, 1.02f, false, true, false, false},
                        Case{1.02f, 1.0f, false, false, true, true}, Case{-3.0f, -3.0f, true, false, false, true}}) {
    EXPECT_EQ(FloatEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_EQ(FloatLess(c.a, c.b), c.less) << c.a << " " << c.b;
    EXPECT_EQ(FloatGreater(c.a, c.b), c.greater) << c.a << " " << c.b;
    EXPECT_EQ(FloatGreaterOrEqual(c.a, c.b), c.greaterOrEqual) << c.a << " " << c.b;
  }
}

TEST(MouseDriver, DistanceAndSamePoint) {
  // The differences are 3 and 4, which makes the distance 5.
  EXPECT_FLOAT_EQ(Distance(1, 2, 4, 6), 5.0f);
  EXPECT_FLOAT_EQ(Distance(Point{-60000, 0}, Point{60000, 0}), 120000.0f);  // no 32-bit overflow
  EXPECT_TRUE(SamePoint(3, 4, 3, 4));
  // The same two numbers in the other order are a different point, so x must be compared with x
  // and y with y.
  EXPECT_FALSE(SamePoint(3, 4, 4, 3));
}

}  // namespace
}  // namespace zephyrin
