#include "recognition/target_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

using namespace mouse_flags;

constexpr Rect kGameOuter{200, 100, 1000, 700};  // screen coordinates
constexpr Rect kDialogOuter{1200, 100, 1500, 400};
constexpr uint32_t kAutoPlayCommand = 1003;
constexpr Point kUserCursor{1500, 900};
constexpr Point kSavedCursor{1234, 567};
constexpr Rect kPark{400, 60, 515, 70};
constexpr Rect kConfirm{120, 300, 322, 343};

// Region p: a small rectangle of its own for every position.
Rect RegionOf(int32_t position) { return {10 + 30 * position, 400, 30 + 30 * position, 419}; }

// The game reader's answers; the foreground is the simulated desktop's.
struct FakeField : PlayingField {
  FakeField(const Desktop& simDesktop, WindowHandle gameWindow) : desktop(simDesktop), game(gameWindow) {}

  bool IsGameAreaLocated() const override { return located; }
  bool IsGameForeground() const override { return desktop.ForegroundWindow() == game; }
  WindowHandle GameWindow() const override { return game; }

  const Desktop& desktop;
  const WindowHandle game;
  bool located = true;
};

// The look a plan is played from: every region, the park and confirmation rectangles, no aim.
GameLook LookWithRegions() {
  GameLook look;
  for (size_t position = 0; position < kSignatureLength; ++position) {
    look.layout.regions[position] = RegionOf(static_cast<int32_t>(position));
  }
  look.layout.park = kPark;
  look.layout.confirm = kConfirm;
  return look;
}

// One press of the primary button as the game window saw it.
struct Press {
  SimTime down = 0;
  SimTime up = 0;
  Point at;  // game-window coordinates
};

// The game window and the program's dialog on a simulated desktop, the controller's flags and
// the settings, and a player over them. The dialog switches auto-play off on its command, as
// the real one does while a list is being played.
struct PlayerRig {
  PlayerRig() {
    sim.input.SetCursorPos(kUserCursor);
    sim.windows.OnMouse(game, [this](const SimMouse& event) {
      if (event.button != SimButton::Left) return;
      if (event.action == SimMouse::Action::Down) presses.push_back({sim.clock.Elapsed(), 0, event.local});
      if (event.action == SimMouse::Action::Up && !presses.empty()) presses.back().up = sim.clock.Elapsed();
    });
    sim.windows.OnMessage(dialog, [this](const SimMessage& message) {
      if (message.kind == SimMessage::Kind::Command && message.id == kAutoPlayCommand) autoPlayOn = false;
    });
    sim.windows.SetForegroundWindow(game);
  }

  PlayReport Play(const TargetList& targets) { return player.PlayTargets(targets, look); }

  // The times of the program's absolute moves, in order.
  std::vector<SimTime> MoveTimes() const {
    std::vector<SimTime> times;
    for (const SimInputRecord& record : sim.input.Log()) {
      if (record.source == SimInputSource::Program && record.kind == SimInputRecord::Kind::Mouse &&
          (record.mouse.flags & kMove)) {
        times.push_back(record.time);
      }
    }
    return times;
  }
  // Where the program's first move put the cursor, in screen coordinates.
  Point FirstMoveTarget() const {
    for (const SimInputRecord& record : sim.input.Log()) {
      if (record.source == SimInputSource::Program && record.kind == SimInputRecord::Kind::Mouse) return record.cursor;
    }
    return {-1, -1};
  }
  bool ProgramSentInput() const {
    for (const SimInputRecord& record : sim.input.Log()) {
      if (record.source == SimInputSource::Program && record.kind == SimInputRecord::Kind::Mouse) return true;
    }
    return false;
  }
  Point InWindow(Point screen) const { return {screen.x - kGameOuter.left, screen.y - kGameOuter.top}; }

  SimDesktop sim;
  const WindowHandle game = sim.windows.Create({.className = "Browser", .title = "Game", .rect = kGameOuter});
  const WindowHandle dialog =
      sim.windows.Create({.className = "Dialog", .title = "Zephyrin", .rect = kDialogOuter, .activate = false});
  std::vector<Press> presses;

  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  FakeField field{sim.windows, game};
  GameLook look = LookWithRegions();
  AimState aim{sim.clock.TickCount()};

  bool autoPlayOn = true;
  bool playOneMove = false;
  Point savedCursorPos = kSavedCursor;
  bool alwaysPlayAgain = true;
  int32_t playSpeed = 2;
  TargetPlayer player{field, {autoPlayOn, playOneMove, savedCursorPos, alwaysPlayAgain, playSpeed},
                      aim, mouse, sim.windows, sim.clock};
};

// Click and move rectangles are exclusive on the right and at the bottom.
bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void ExpectPressesIn(const PlayerRig& rig, const std::vector<Rect>& rects) {
  ASSERT_EQ(rig.presses.size(), rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    const Point at = rig.presses[i].at;
    EXPECT_TRUE(Inside(at, rects[i])) << "press " << i << " at " << at.x << "," << at.y;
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
    if (!c.foreground) rig.sim.windows.SetForegroundWindow(rig.dialog);
    rig.Play({11});
    SCOPED_TRACE(testing::Message() << c.alwaysPlayAgain << c.playOneMove << c.foreground);
    ExpectPressesIn(rig, c.clicks ? std::vector<Rect>{RegionOf(11)} : std::vector<Rect>{});
  }
}

TEST(TargetPlayer, TargetsAreClickedInOrderWithThePlaySpeedBetweenThem) {
  for (const int32_t speed : {2, 1, 10}) {
    PlayerRig rig;
    rig.playSpeed = speed;
    rig.Play({3, 7});
    SCOPED_TRACE(speed);
    ExpectPressesIn(rig, {RegionOf(3), RegionOf(7)});
    // Each click: move there, press, and 20 ms after the release the cursor goes back.
    const std::vector<SimTime> moves = rig.MoveTimes();
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[1], rig.presses[0].up + 20);
    EXPECT_EQ(moves[2] - moves[1], static_cast<SimTime>(speed) * 301);
    EXPECT_EQ(rig.sim.clock.Elapsed(), moves[3]);  // no wait after the last target
    EXPECT_EQ(rig.sim.input.CursorPos(), kUserCursor);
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
           Case{"button held on the game",
                [](PlayerRig& r) {
                  r.sim.hand.Move({300, 300});
                  r.sim.hand.Press();
                },
                {3}},
           Case{"auto-play off", [](PlayerRig& r) { r.autoPlayOn = false; }, {3, 7}},
           Case{"not in front", [](PlayerRig& r) { r.sim.windows.SetForegroundWindow(r.dialog); }, {3, 7}},
           Case{"no aim point x", [](PlayerRig& r) { r.look.aim.point = {-1, 500}; }, {24}},
           Case{"no aim point y", [](PlayerRig& r) { r.look.aim.point = {500, -1}; }, {24}},
           Case{"codes outside the table", [](PlayerRig&) {}, {-1, 25, 1000}},
           Case{"empty list", [](PlayerRig&) {}, {}},
       }) {
    PlayerRig rig;
    rig.aim.clearanceLimit = 25;
    c.arrange(rig);
    rig.Play(c.targets);
    EXPECT_FALSE(rig.ProgramSentInput()) << c.name;
    EXPECT_EQ(rig.aim.clearanceLimit, 25) << c.name;
  }
}

TEST(TargetPlayer, ChangesDuringTheWaitDropTheRest) {
  struct Case {
    const char* name;
    void (*change)(PlayerRig&);
  };
  for (const Case& c : {
           Case{"AutoPlay clicked", [](PlayerRig& r) { r.sim.messages.PostCommand(r.dialog, kAutoPlayCommand); }},
           Case{"game left the foreground", [](PlayerRig& r) { r.sim.windows.SetForegroundWindow(r.dialog); }},
           Case{"play time over", [](PlayerRig& r) { r.alwaysPlayAgain = false; }},
       }) {
    PlayerRig rig;
    // Half-way through the 602 ms wait after the first click.
    rig.sim.clock.At(rig.sim.clock.Elapsed() + 300, [&rig, &c] { c.change(rig); });
    rig.Play({3, 11, 7});
    SCOPED_TRACE(c.name);
    ExpectPressesIn(rig, {RegionOf(3)});
  }
}

// The user's hand on the button, on the game, between two steps of the plan: the player leaves the
// cursor where the user holds it, pressing nothing and moving nothing.
TEST(TargetPlayer, ButtonHeldDuringAWaitLeavesTheCursorAlone) {
  struct Case {
    const char* name;
    TargetList targets;
    SimTime pressAfter;  // after the start of the play
    std::vector<Rect> presses;
  };
  for (const Case& c : {
           Case{"between two targets", {3, 7}, 300, {RegionOf(3)}},
           Case{"between the corner button and its confirmation", {15}, 60, {RegionOf(15)}},
           Case{"before the corner sequence parks", {15}, 180, {RegionOf(15), kConfirm}},
       }) {
    PlayerRig rig;
    const SimTime start = rig.sim.clock.Elapsed();
    const Point userButton{250, 650};
    rig.sim.clock.At(start + c.pressAfter, [&rig, userButton] {
      rig.sim.hand.Move(userButton);
      rig.sim.hand.Press();
    });
    rig.Play(c.targets);
    SCOPED_TRACE(c.name);
    std::vector<Rect> presses = c.presses;
    presses.push_back({50, 550, 51, 551});  // the user's own
    ExpectPressesIn(rig, presses);
    EXPECT_EQ(rig.sim.input.CursorPos(), userButton);
    for (const SimTime moved : rig.MoveTimes()) EXPECT_LT(moved, start + c.pressAfter);
  }
}

TEST(TargetPlayer, AimShotParksThenHoldsAtTheAimPoint) {
  PlayerRig rig;
  rig.look.aim.point = {300, 250};
  rig.look.aim.holdTime = 750;
  rig.aim.clearanceLimit = 25;
  rig.Play({24});

  ASSERT_EQ(rig.presses.size(), 1u);
  EXPECT_EQ(rig.presses[0].at, (Point{300, 250}));
  EXPECT_GE(rig.presses[0].up - rig.presses[0].down, 750u);
  EXPECT_LT(rig.presses[0].up - rig.presses[0].down, 760u);
  // The cursor went to the park rectangle first, and is back there 20 ms after the release.
  const std::vector<SimTime> moves = rig.MoveTimes();
  ASSERT_EQ(moves.size(), 3u);
  const Point parked = rig.FirstMoveTarget();
  EXPECT_TRUE(Inside(rig.InWindow(parked), kPark));
  EXPECT_EQ(moves[2], rig.presses[0].up + 20);
  EXPECT_EQ(rig.sim.input.CursorPos(), parked);

  EXPECT_EQ(rig.aim.clearanceLimit, 95);
  EXPECT_EQ(rig.aim.lastShotTime, rig.sim.clock.TickCount());
  EXPECT_EQ(rig.sim.clock.Elapsed(), moves[2]);
}

TEST(TargetPlayer, DisturbedShotHandsTheCursorBackUnlessTheUserHoldsTheButtonAndPauses) {
  // 200 ms into the play the button is down; the user pulls the mouse away, may press the button
  // where they are just after the release, and the game window may be gone by then too.
  struct Case {
    bool windowDestroyed;
    bool userHolds;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    PlayerRig rig;
    rig.look.aim.point = {300, 250};
    rig.look.aim.holdTime = 1500;
    rig.aim.clearanceLimit = 50;
    const SimTime start = rig.sim.clock.Elapsed();
    const Point userSpot{900, 800};
    rig.sim.hand.MoveAt(start + 200, userSpot);
    if (c.userHolds) rig.sim.hand.PressAt(start + 215);
    if (c.windowDestroyed) rig.sim.clock.At(start + 200, [&rig] { rig.sim.windows.Destroy(rig.game); });
    // A timer of the program's dialog shows that the pause keeps dispatching messages.
    int ticks = 0;
    rig.sim.windows.OnMessage(rig.dialog, [&ticks](const SimMessage&) { ++ticks; });
    rig.sim.messages.SetTimer(rig.dialog, 1, 500);
    rig.Play({24});
    SCOPED_TRACE(testing::Message() << "destroyed " << c.windowDestroyed << ", holds " << c.userHolds);

    const std::vector<SimInputRecord>& log = rig.sim.input.Log();
    const auto up = std::find_if(log.begin(), log.end(), [](const SimInputRecord& r) {
      return r.kind == SimInputRecord::Kind::Mouse && r.mouse.flags == kLeftUp;
    });
    ASSERT_NE(up, log.end());
    EXPECT_LE(up->time, start + 205);  // released at once
    // The cursor goes back to the park point, then, while the game is still there, to where it
    // was when auto-play was switched; a user holding the button elsewhere keeps it, as after
    // a click. Then the program pauses.
    const Point parked = rig.FirstMoveTarget();
    const Point expected = c.userHolds ? userSpot : c.windowDestroyed ? parked : kSavedCursor;
    EXPECT_EQ(rig.sim.input.CursorPos(), expected);
    EXPECT_EQ(rig.MoveTimes().size(), c.userHolds ? 2u : c.windowDestroyed ? 3u : 4u);
    EXPECT_GE(rig.sim.clock.Elapsed(), up->time + 3000);
    EXPECT_LE(rig.sim.clock.Elapsed(), up->time + 3025);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(rig.aim.clearanceLimit, 95);
    EXPECT_EQ(rig.aim.lastShotTime, rig.sim.clock.TickCount());
  }
}

// The system refuses the program's events from some moment on (a locked workstation): the
// sequence stops at that event, and the rest of the list is dropped without waiting.
TEST(TargetPlayer, InputTheSystemRefusesEndsTheListAtOnce) {
  struct Case {
    const char* name;
    TargetList targets;
    SimTime refuseAfter;  // from the start of the play
    std::vector<Rect> presses;
    bool released;        // the last press's button went up
    SimTime lastsAtMost;  // the play's whole length
  };
  for (const Case& c : {
           Case{"from the start", {3, 7}, 0, {}, true, 0},
           Case{"during the wait after the first click", {3, 7, 24}, 300, {RegionOf(3)}, true, 650},
           Case{"between the corner button and its confirmation", {15, 3}, 60, {RegionOf(15)}, true, 150},
           Case{"during the aim shot's hold", {24, 3}, 200, {{300, 250, 301, 251}}, false, 1600},
       }) {
    PlayerRig rig;
    rig.look.aim.point = {300, 250};
    rig.look.aim.holdTime = 1500;
    const SimTime start = rig.sim.clock.Elapsed();
    if (c.refuseAfter == 0) {
      rig.sim.input.SetProgramInput(SimProgramInput::Refused);
    } else {
      rig.sim.clock.At(start + c.refuseAfter, [&rig] { rig.sim.input.SetProgramInput(SimProgramInput::Refused); });
    }
    const size_t logged = rig.sim.input.Log().size();
    const PlayReport report = rig.Play(c.targets);
    SCOPED_TRACE(c.name);
    ExpectPressesIn(rig, c.presses);
    EXPECT_TRUE(report.inputRefused);
    EXPECT_EQ(report.buttonPresses, c.targets[0] == 24 ? 0 : static_cast<int32_t>(c.presses.size()));
    EXPECT_EQ(rig.sim.input.RefusedCount(), 1u) << "an event sent after the refused one";
    if (!c.presses.empty()) EXPECT_EQ(rig.presses.back().up != 0, c.released);
    EXPECT_LE(rig.sim.clock.Elapsed() - start, c.lastsAtMost);
    if (c.refuseAfter == 0) EXPECT_EQ(rig.sim.input.Log().size(), logged);

    // The next list may send again (once the button is up: a refused release leaves it down).
    if (!c.released) continue;
    rig.sim.input.SetProgramInput(SimProgramInput::Delivered);
    const size_t before = rig.presses.size();
    EXPECT_FALSE(rig.Play({7}).inputRefused);
    ASSERT_EQ(rig.presses.size(), before + 1);
    EXPECT_TRUE(Inside(rig.presses.back().at, RegionOf(7)));
  }
}

TEST(TargetPlayer, CornerButtonIsPressedThenConfirmedThenTheCursorParks) {
  PlayerRig rig;
  rig.Play({15});
  ExpectPressesIn(rig, {RegionOf(15), kConfirm});
  const std::vector<SimTime> moves = rig.MoveTimes();
  // To 15, back 20 ms after; 100 ms; to the confirm button, back at once; 100 ms; park.
  ASSERT_EQ(moves.size(), 5u);
  EXPECT_EQ(moves[1], rig.presses[0].up + 20);
  EXPECT_EQ(moves[2], moves[1] + 100);
  EXPECT_EQ(moves[3], rig.presses[1].up);
  EXPECT_EQ(moves[4], moves[3] + 100);
  EXPECT_TRUE(Inside(rig.InWindow(rig.sim.input.CursorPos()), kPark));
  EXPECT_EQ(rig.sim.clock.Elapsed(), moves[4]);
}

TEST(TargetPlayer, RegionRectanglesAreHandedOverAsTheyAre) {
  // The region table's rectangles include their right and bottom edges; the driver takes them
  // as exclusive, so the last column and row are never clicked.
  PlayerRig rig;
  for (int i = 0; i < 300; ++i) rig.Play({2});
  const Rect region = RegionOf(2);
  bool leftEdge = false;
  bool topEdge = false;
  for (const Press& press : rig.presses) {
    ASSERT_TRUE(Inside(press.at, region)) << press.at.x << "," << press.at.y;
    leftEdge |= press.at.x == region.left;
    topEdge |= press.at.y == region.top;
  }
  EXPECT_TRUE(leftEdge && topEdge);
}

}  // namespace
}  // namespace zephyrin
