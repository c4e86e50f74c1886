#include "recognition/target_player.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/fake_ports.h"

namespace zephyrin {
namespace {

using fakes::FakeClock;
using fakes::FakeDesktop;
using fakes::FakeInput;
using fakes::FakeMessageLoop;
using namespace mouse_flags;

constexpr WindowHandle kGame = 100;
constexpr Rect kGameOuter{200, 100, 1000, 700};  // screen coordinates
constexpr Point kUserCursor{1500, 900};
constexpr Point kSavedCursor{1234, 567};
constexpr Rect kPark{400, 60, 515, 70};
constexpr Rect kConfirm{120, 300, 322, 343};

// Region p: a small rectangle of its own for every position.
Rect RegionOf(int32_t position) { return {10 + 30 * position, 400, 30 + 30 * position, 419}; }

struct FakeField : PlayingField {
  bool IsGameAreaLocated() const override { return located; }
  bool IsGameForeground() const override { return foreground; }
  WindowHandle GameWindow() const override { return kGame; }
  Rect Region(int32_t position) const override { return RegionOf(position); }
  Rect ParkRect() const override { return kPark; }
  Rect ConfirmRect() const override { return kConfirm; }
  Point AimPoint() const override { return aimPoint; }

  bool located = true;
  bool foreground = true;
  Point aimPoint{-1, -1};
};

// One press of the primary button as the game window saw it.
struct Press {
  uint64_t down;
  uint64_t up;
  Point at;  // game-window coordinates
};

struct PlayerRig {
  PlayerRig() {
    desktop.Add(kGame, kGameOuter);
    input.SetCursorPos(kUserCursor);
  }

  bool Play(const TargetList& targets) { return player.PlayTargets(targets); }

  Point InWindow(Point screen) const { return {screen.x - kGameOuter.left, screen.y - kGameOuter.top}; }
  Point CursorInWindow() const { return InWindow(input.CursorPos()); }

  std::vector<Press> Presses() const {
    std::vector<Press> presses;
    for (const FakeInput::Sent& sent : input.sent) {
      if (sent.event.flags == kLeftDown) presses.push_back({sent.time, 0, InWindow(sent.cursor)});
      if (sent.event.flags == kLeftUp && !presses.empty()) presses.back().up = sent.time;
    }
    return presses;
  }
  // The time of each absolute move, in order.
  std::vector<uint64_t> MoveTimes() const {
    std::vector<uint64_t> times;
    for (const FakeInput::Sent& sent : input.sent) {
      if (sent.event.flags & kMove) times.push_back(sent.time);
    }
    return times;
  }

  FakeClock clock{1000};
  FakeInput input{clock};
  FakeDesktop desktop;
  FakeMessageLoop messages;
  Random random;
  MouseDriver mouse{desktop, input, clock, messages, random};
  FakeField field;
  AimState aim{0};

  bool autoPlayOn = true;
  bool playOneMove = false;
  Point savedCursorPos = kSavedCursor;
  bool alwaysPlayAgain = true;
  int32_t playSpeed = 2;
  TargetPlayer player{field, {autoPlayOn, playOneMove, savedCursorPos, alwaysPlayAgain, playSpeed},
                      aim, mouse, desktop, clock};
};

// Click and move rectangles are exclusive on the right and at the bottom.
bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

std::vector<Point> PressPoints(const PlayerRig& rig) {
  std::vector<Point> points;
  for (const Press& press : rig.Presses()) points.push_back(press.at);
  return points;
}

void ExpectPressesIn(const PlayerRig& rig, const std::vector<Rect>& rects) {
  const std::vector<Press> presses = rig.Presses();
  ASSERT_EQ(presses.size(), rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_TRUE(Inside(presses[i].at, rects[i])) << "press " << i << " at " << presses[i].at.x << ","
                                                 << presses[i].at.y;
  }
}

TEST(TargetPlayer, PlayAgainNeedsTheSettingOrOneMoveAndOneMoveNeedsNoForeground) {
  struct Case {
    bool alwaysPlayAgain;
    bool playOneMove;
    bool foreground;
    bool clicks;
  };
  for (const Case& c : {
           Case{false, false, true, false},
           Case{false, true, false, true},
           Case{true, false, true, true},
           Case{true, false, false, false},
           Case{true, true, false, true},
       }) {
    PlayerRig rig;
    rig.alwaysPlayAgain = c.alwaysPlayAgain;
    rig.playOneMove = c.playOneMove;
    rig.field.foreground = c.foreground;
    EXPECT_TRUE(rig.Play({11}));
    SCOPED_TRACE(testing::Message() << c.alwaysPlayAgain << c.playOneMove << c.foreground);
    ExpectPressesIn(rig, c.clicks ? std::vector<Rect>{RegionOf(11)} : std::vector<Rect>{});
  }
}

TEST(TargetPlayer, TargetsAreClickedInOrderWithThePlaySpeedBetweenThem) {
  for (const int32_t speed : {2, 1, 10}) {
    PlayerRig rig;
    rig.playSpeed = speed;
    const uint64_t start = rig.clock.Time();
    EXPECT_TRUE(rig.Play({3, 7}));
    SCOPED_TRACE(speed);
    ExpectPressesIn(rig, {RegionOf(3), RegionOf(7)});
    // Each click: move there, press, and 20 ms after the release the cursor goes back.
    const std::vector<uint64_t> moves = rig.MoveTimes();
    ASSERT_EQ(moves.size(), 4u);
    const std::vector<Press> presses = rig.Presses();
    EXPECT_EQ(moves[1], presses[0].up + 20);
    EXPECT_EQ(moves[2] - moves[1], static_cast<uint64_t>(speed) * 301);
    EXPECT_EQ(rig.clock.Time(), moves[3]);  // no wait after the last target
    EXPECT_EQ(rig.input.CursorPos(), kUserCursor);
    EXPECT_GT(rig.messages.pumps, 0);
    EXPECT_GE(moves[0], start);
  }
}

TEST(TargetPlayer, NothingIsPlayedWhenTheStartIsNotRight) {
  struct Case {
    const char* name;
    void (*arrange)(PlayerRig&);
    TargetList targets;
  };
  for (const Case& c : {
           Case{"not located", [](PlayerRig& r) { r.field.located = false; }, {3}},
           Case{"button held", [](PlayerRig& r) { r.input.keysDown.insert(keys::kLeftButton); }, {3}},
           Case{"auto-play off", [](PlayerRig& r) { r.autoPlayOn = false; }, {3, 7}},
           Case{"not in front", [](PlayerRig& r) { r.field.foreground = false; }, {3, 7}},
           Case{"no aim point", [](PlayerRig& r) { r.field.aimPoint = {-1, 500}; }, {24}},
           Case{"no aim point y", [](PlayerRig& r) { r.field.aimPoint = {500, -1}; }, {24}},
           Case{"codes outside the table", [](PlayerRig&) {}, {-1, 25, 1000}},
           Case{"empty list", [](PlayerRig&) {}, {}},
       }) {
    PlayerRig rig;
    rig.aim.clearanceLimit = 25;
    c.arrange(rig);
    EXPECT_TRUE(rig.Play(c.targets)) << c.name;
    EXPECT_TRUE(rig.input.sent.empty()) << c.name;
    EXPECT_EQ(rig.aim.clearanceLimit, 25) << c.name;
  }
}

TEST(TargetPlayer, FlagsChangedDuringTheWaitDropTheRest) {
  struct Case {
    const char* name;
    void (*change)(PlayerRig&);
  };
  for (const Case& c : {
           Case{"auto-play switched off", [](PlayerRig& r) { r.autoPlayOn = false; }},
           Case{"game left the foreground", [](PlayerRig& r) { r.field.foreground = false; }},
           Case{"play time over", [](PlayerRig& r) { r.alwaysPlayAgain = false; }},
       }) {
    PlayerRig rig;
    // Half-way through the 602 ms wait after the first click.
    rig.clock.At(rig.clock.Time() + 300, [&rig, &c] { c.change(rig); });
    rig.Play({3, 11, 7});
    SCOPED_TRACE(c.name);
    ExpectPressesIn(rig, {RegionOf(3)});
  }
}

TEST(TargetPlayer, AimShotParksThenHoldsAtTheAimPoint) {
  PlayerRig rig;
  rig.field.aimPoint = {300, 250};
  rig.aim.aimHoldTime = 750;
  rig.aim.clearanceLimit = 25;
  EXPECT_TRUE(rig.Play({24}));

  const std::vector<Press> presses = rig.Presses();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].at, (Point{300, 250}));
  EXPECT_GE(presses[0].up - presses[0].down, 750u);
  EXPECT_LT(presses[0].up - presses[0].down, 760u);
  // The cursor went to the park rectangle first, and is back there 20 ms after the release.
  const std::vector<uint64_t> moves = rig.MoveTimes();
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_TRUE(Inside(rig.InWindow(rig.input.sent[0].cursor), kPark));
  EXPECT_EQ(moves[2], presses[0].up + 20);
  EXPECT_EQ(rig.input.sent.back().cursor, rig.input.sent[0].cursor);

  EXPECT_EQ(rig.aim.clearanceLimit, 95);
  EXPECT_EQ(rig.aim.lastShotTime, rig.clock.TickCount());
  EXPECT_EQ(rig.clock.Time(), moves[2]);
}

TEST(TargetPlayer, DisturbedShotHandsTheCursorBackAndPauses) {
  // 200 ms into the play the button is down; the user pulls the mouse away, and the game
  // window may be gone by then too.
  for (const bool windowDestroyed : {false, true}) {
    PlayerRig rig;
    rig.field.aimPoint = {300, 250};
    rig.aim.aimHoldTime = 1500;
    rig.aim.clearanceLimit = 50;
    const uint64_t start = rig.clock.Time();
    rig.clock.At(start + 200, [&rig, windowDestroyed] {
      rig.input.SetCursorPos({900, 800});
      if (windowDestroyed) rig.desktop.Destroy(kGame);
    });
    EXPECT_TRUE(rig.Play({24}));
    SCOPED_TRACE(windowDestroyed);

    const std::vector<Press> presses = rig.Presses();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_LE(presses[0].up, start + 205);  // released at once
    // The cursor goes back to the park point, then, while the game is still there, to where
    // it was when auto-play was switched; then the program pauses.
    const Point parked = rig.input.sent[0].cursor;
    EXPECT_EQ(rig.input.CursorPos(), windowDestroyed ? parked : kSavedCursor);
    EXPECT_EQ(rig.MoveTimes().size(), windowDestroyed ? 3u : 4u);
    EXPECT_EQ(rig.clock.Time(), rig.MoveTimes().back() + 3000);
    EXPECT_GT(rig.messages.pumps, 0);
    EXPECT_EQ(rig.aim.clearanceLimit, 95);
    EXPECT_EQ(rig.aim.lastShotTime, rig.clock.TickCount());
  }
}

TEST(TargetPlayer, CornerButtonIsPressedThenConfirmedThenTheCursorParks) {
  PlayerRig rig;
  EXPECT_TRUE(rig.Play({15}));
  ExpectPressesIn(rig, {RegionOf(15), kConfirm});
  const std::vector<Press> presses = rig.Presses();
  const std::vector<uint64_t> moves = rig.MoveTimes();
  // To 15, back 20 ms after; 100 ms; to the confirm button, back at once; 100 ms; park.
  ASSERT_EQ(moves.size(), 5u);
  EXPECT_EQ(moves[1], presses[0].up + 20);
  EXPECT_EQ(moves[2], moves[1] + 100);
  EXPECT_EQ(moves[3], presses[1].up);
  EXPECT_EQ(moves[4], moves[3] + 100);
  EXPECT_TRUE(Inside(rig.CursorInWindow(), kPark));
  EXPECT_EQ(rig.clock.Time(), moves[4]);
}

TEST(TargetPlayer, RegionRectanglesAreHandedOverAsTheyAre) {
  // The region table's rectangles include their right and bottom edges; the driver takes them
  // as exclusive, so the last column and row are never clicked.
  PlayerRig rig;
  for (int i = 0; i < 300; ++i) rig.Play({2});
  const Rect region = RegionOf(2);
  bool leftEdge = false;
  bool topEdge = false;
  for (const Point& p : PressPoints(rig)) {
    ASSERT_TRUE(Inside(p, region)) << p.x << "," << p.y;
    leftEdge |= p.x == region.left;
    topEdge |= p.y == region.top;
  }
  EXPECT_TRUE(leftEdge && topEdge);
}

}  // namespace
}  // namespace zephyrin
