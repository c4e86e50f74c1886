// The assistant acting on the reference game, with its pieces wired as the program wires them:
// on every screen it reads the game, plans, and plays through the mouse driver, and the game's own
// log shows where each click and shot landed, how long each shot was held and what the game made
// of it. The user can take the mouse back at any moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/aim.h"
#include "recognition/aim_state.h"
#include "recognition/engine.h"
#include "recognition/engine_state.h"
#include "recognition/game_screen.h"
#include "recognition/game_screen_field.h"
#include "recognition/search_phase.h"
#include "recognition/target_player.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game.h"
#include "sim/game_setup.h"
#include "sim/intended_signature.h"
#include "tests/scenario/log_fields.h"

namespace zephyrin {
using testing::NumberField;
using testing::TextField;
namespace {

constexpr size_t kBoardReady = 12;
constexpr int32_t kPlaySpeed = 2;
constexpr SimTime kStepInterval = kPlaySpeed * 301;  // between two auto-play steps
constexpr int32_t kFullHold = 1500;
// The driver tests the end of a hold every 5 ms, so a hold lasts up to 4 ms longer than asked.
constexpr int64_t kHoldPoll = 5;
constexpr Point kSavedCursor{1700, 950};  // screen: where the cursor was when auto-play began

// A maximised browser with the game in the middle of its page: the anchor's lettering lies in the
// window's top half and the displaced "Play Again" in its bottom half, so a reader that meets any
// screen cold locks on the anchor.
BrowserLook GameBrowser() { return {.width = 1920, .height = 1080, .frame = {640, 76}}; }
constexpr Point kGamePosition{0, 0};

GameSetup Opening(const std::string& screen, uint64_t seed = 3) {
  return {seed, Pace::kHuman, ParseStartScreen(screen).value(), {}};
}

// The first seed whose opening screen shows, of the round indicators and corner buttons, exactly
// those listed.
GameSetup OpeningShowing(const std::string& screen, const std::vector<size_t>& shown) {
  constexpr std::array<size_t, 6> kOptional = {13, 14, 15, 16, 20, 22};
  for (uint64_t seed = 1; seed < 500; ++seed) {
    const GameSetup setup = Opening(screen, seed);
    GameLog quiet;
    const std::string signature = IntendedSignature(Game(setup, quiet).State());
    const bool fits = std::all_of(kOptional.begin(), kOptional.end(), [&](size_t p) {
      return IsSeen(signature, p) == (std::count(shown.begin(), shown.end(), p) > 0);
    });
    if (fits) return setup;
  }
  ADD_FAILURE() << "no seed opens " << screen << " as asked";
  return Opening(screen);
}

// One line of the game's log, with the fields the checks read.
struct Logged {
  std::string event;
  std::string kind;     // mouse: down, up, move
  std::string element;  // click
  std::string result;   // shot
  Point at{-1, -1};     // mouse, shot: window point
  int64_t held = -1;    // mouse up, shot
};

Logged Parse(const std::string& line) {
  return {TextField(line, "event"),
          TextField(line, "kind"),
          TextField(line, "element"),
          TextField(line, "result"),
          {static_cast<int32_t>(NumberField(line, "x")), static_cast<int32_t>(NumberField(line, "y"))},
          NumberField(line, "held")};
}

bool Inside(Point p, const Rect& inclusive) {
  return p.x >= inclusive.left && p.x <= inclusive.right && p.y >= inclusive.top && p.y <= inclusive.bottom;
}

// The reference game in a browser-like window in front, the program's own window behind it, and
// the assistant's pieces over the simulated desktop's ports: the game reader with the aim
// computation and its state, the planner, the mouse driver and the target player, with
// auto-play on, one move off, "Play Again" allowed and the default play speed.
class ActingScene {
 public:
  explicit ActingScene(const GameSetup& setup)
      : game(sim, {.setup = setup, .look = GameBrowser(), .position = kGamePosition}) {
    screen.SetMainWindow(dialog);
  }

  // What an auto-play step sees: the game located (the search timer's attempts, when it is not
  // yet), then a fresh look; on a ready board one step later another, which confirms the aim's
  // candidate of the first.
  GameLook Look() {
    for (int attempt = kFirstSearchPhase; attempt <= kLastSearchPhase && !screen.IsGameAreaLocated(); ++attempt)
      screen.LocateGameArea();
    GameLook look = screen.TakeLook();
    if (IsSeen(look.signature, kBoardReady)) {
      sim.RunFor(kStepInterval);
      look = screen.TakeLook();
    }
    return look;
  }
  TargetList Plan(const GameLook& look) { return engine.Interpret(look.signature, look.aim); }

  // The game's log from line `from` on.
  std::vector<Logged> LogSince(size_t from) const {
    std::vector<Logged> events;
    for (size_t i = from; i < game.LogLines().size(); ++i) events.push_back(Parse(game.LogLines()[i]));
    return events;
  }

  // Whether the program sent any mouse or key input from record `from` of the input log on.
  bool ProgramSentInput(size_t from) const {
    const std::vector<SimInputRecord>& log = sim.input.Log();
    return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(),
                       [](const SimInputRecord& r) { return r.source == SimInputSource::Program; });
  }

  SimDesktop sim;
  ArtResources art;
  Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  const WindowHandle dialog = sim.windows.Create(
      {.className = "#32770", .title = "Zephyrin", .rect = {1200, 100, 1560, 520}, .activate = false});
  SimGameWindow game;

  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  AimState aim{sim.clock.TickCount()};
  std::shared_ptr<EngineState> engineState = std::make_shared<EngineState>();
  GameScreen screen{ports, mouse, aim};
  Engine engine{engineState};

  bool autoPlayOn = true;
  bool playOneMove = false;
  Point savedCursorPos = kSavedCursor;
  bool alwaysPlayAgain = true;
  int32_t playSpeed = kPlaySpeed;
  GameScreenField field{screen};
  TargetPlayer player{field, {autoPlayOn, playOneMove, savedCursorPos, alwaysPlayAgain, playSpeed},
                      aim, mouse, sim.windows, sim.clock};
};

struct ScreenCase {
  std::string opening;
  std::vector<size_t> shown;  // board openings: the indicators showing (and no corner button)
  TargetList plan;
  std::vector<std::string> activated;  // the game's elements the clicks activate, in order
  std::string then;                    // the view the game moves to
};

std::vector<ScreenCase> Screens() {
  std::vector<ScreenCase> cases = {
      {"start", {}, {0}, {"start"}, "intro"},
      {"board", {}, {kAimShot}, {}, "board-flight"},
      {"board-empty", {}, {kAimShot}, {}, "board-flight"},
      {"board", {16}, {kAimShot}, {}, "board-flight"},
      {"board", {20}, {kAimShot}, {}, "board-flight"},
      {"board", {22}, {kAimShot}, {}, "board-flight"},
      {"corner-13", {}, {13}, {"bag"}, "board-ready"},
      {"corner-14", {}, {14}, {"bell"}, "board-ready"},
      {"corner-15", {}, {15}, {"gift", "gift-open"}, "board-ready"},
      {"roundend-125", {}, {4}, {"next-round"}, "intro"},
      {"gameover-9041", {}, {11}, {"play-again"}, "intro"},
      {"gameover-displaced-40", {}, {11}, {"play-again"}, "intro"},
  };
  for (const int popup : {1, 2, 3, 5, 6, 7, 8, 9, 10})
    cases.push_back({"popup-" + std::to_string(popup), {}, {popup}, {"popup-ok"}, "board-ready"});
  return cases;
}

// Where each target's presses must land (inclusive): a button's region, the corner sequence's
// confirmation, the aim point.
std::vector<Rect> IntendedPresses(const TargetList& plan, const GroundTruth& truth, Point aimPoint) {
  std::vector<Rect> presses;
  for (const int32_t code : plan) {
    if (code == kAimShot) {
      presses.push_back({aimPoint.x, aimPoint.y, aimPoint.x, aimPoint.y});
      continue;
    }
    presses.push_back(truth.regions[static_cast<size_t>(code)]);
    if (code == static_cast<int32_t>(position::kCornerSequence))
      presses.push_back({truth.confirm.left, truth.confirm.top, truth.confirm.right - 1, truth.confirm.bottom - 1});
  }
  return presses;
}

TEST(ActingScenarioTest, EveryScreenIsPlayedWhereTheGameMeansAndMovesOn) {
  for (const ScreenCase& c : Screens()) {
    const bool board = c.opening.starts_with("board");
    SCOPED_TRACE(c.opening + (c.shown.empty() ? "" : " with " + std::to_string(c.shown[0])));
    ActingScene scene(board ? OpeningShowing(c.opening, c.shown) : Opening(c.opening));
    const GameLook look = scene.Look();
    const ScreenSignature& signature = look.signature;
    const GroundTruth before = scene.game.Truth();
    ASSERT_EQ(signature, before.signature);

    const TargetList plan = scene.Plan(look);
    ASSERT_EQ(plan, c.plan);
    const Point aimPoint = scene.screen.AimPoint();
    const int32_t hold = scene.aim.aimHoldTime;
    const size_t from = scene.game.LogLines().size();
    scene.player.PlayTargets(plan, look);
    const std::vector<Logged> events = scene.LogSince(from);

    std::vector<Point> downs;
    std::vector<std::string> activated;
    std::vector<Logged> shots;
    for (const Logged& e : events) {
      if (e.event == "mouse" && e.kind == "down") downs.push_back(e.at);
      if (e.event == "click") activated.push_back(e.element);
      if (e.event == "shot") shots.push_back(e);
    }
    const std::vector<Rect> intended = IntendedPresses(plan, before, aimPoint);
    ASSERT_EQ(downs.size(), intended.size());
    for (size_t i = 0; i < downs.size(); ++i) {
      EXPECT_TRUE(Inside(downs[i], intended[i]))
          << "press " << i << " at " << downs[i].x << "," << downs[i].y << " outside " << intended[i].left << ","
          << intended[i].top << "," << intended[i].right << "," << intended[i].bottom;
    }
    EXPECT_EQ(activated, c.activated);

    const GroundTruth after = scene.game.Truth();
    EXPECT_EQ(after.view, c.then);
    if (board) {
      // One shot at the aim point, held as long as the aim computed: a multiple of twice the
      // hold factor (4 with the turbo pump showing, else 5) up to the full hold.
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_TRUE(Inside(aimPoint, before.board));
      EXPECT_EQ(shots[0].at, aimPoint);
      EXPECT_GE(shots[0].held, hold);
      EXPECT_LT(shots[0].held, hold + kHoldPoll);
      const int32_t factor = IsSeen(signature, 16) ? 4 : 5;
      EXPECT_TRUE(hold == kFullHold || (hold > 0 && hold < kFullHold && hold % (2 * factor) == 0)) << hold;
      if (c.opening == "board-empty") {
        EXPECT_EQ(hold, kFullHold);
      }
      // Clear of the thorn balls, and in a crosswind far enough from them not to be blown on.
      EXPECT_EQ(shots[0].result, "floated");
      EXPECT_EQ(after.shotsTaken, before.shotsTaken + 1);
    } else {
      EXPECT_TRUE(shots.empty());
      for (const int32_t code : plan) EXPECT_FALSE(IsSeen(after.signature, static_cast<size_t>(code))) << code;
    }
  }
}

TEST(ActingScenarioTest, MovingTheMouseDuringAShotBreaksItAndHandsTheCursorBack) {
  ActingScene scene(OpeningShowing("board-empty", {}));
  const GameLook look = scene.Look();
  const TargetList plan = scene.Plan(look);
  ASSERT_EQ(plan, TargetList{kAimShot});
  ASSERT_EQ(scene.aim.aimHoldTime, kFullHold);

  const SimTime start = scene.sim.clock.Elapsed();
  scene.sim.hand.MoveAt(start + 500, {300, 300});
  const size_t from = scene.game.LogLines().size();
  scene.player.PlayTargets(plan, look);
  const SimTime end = scene.sim.clock.Elapsed();

  std::optional<Logged> shot;
  for (const Logged& e : scene.LogSince(from))
    if (e.event == "shot") shot = e;
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->at, scene.screen.AimPoint());
  // Pressed after the 50..57 ms settle, released at the first poll after the user's move.
  EXPECT_GT(shot->held, 500 - 57 - 1);
  EXPECT_LE(shot->held, 500 - 50 + kHoldPoll);
  EXPECT_EQ(scene.sim.input.CursorPos(), kSavedCursor);
  // The cursor's last move is the hand-back; then the player pauses 3 s.
  const std::vector<SimInputRecord>& input = scene.sim.input.Log();
  const auto last = std::find_if(input.rbegin(), input.rend(),
                                 [](const SimInputRecord& r) { return r.source == SimInputSource::Program; });
  ASSERT_NE(last, input.rend());
  EXPECT_EQ(last->cursor, kSavedCursor);
  EXPECT_GE(end - last->time, 3000u);
  EXPECT_EQ(scene.game.Truth().shotsTaken, 1);
}

TEST(ActingScenarioTest, NothingIsSentWhileTheUserHoldsThePrimaryButton) {
  ActingScene scene(Opening("popup-5"));
  const GameLook seen = scene.Look();
  ASSERT_TRUE(IsSeen(seen.signature, 5));

  // The user presses on the browser's toolbar and keeps the button down.
  scene.sim.hand.Move(scene.game.ToScreen({500, 50}));
  scene.sim.hand.Press();
  const size_t from = scene.sim.input.Log().size();
  const GameLook held = scene.screen.TakeLook();
  EXPECT_EQ(held.signature, seen.signature);
  scene.player.PlayTargets(scene.Plan(held), held);
  scene.sim.RunFor(kStepInterval);
  EXPECT_FALSE(scene.ProgramSentInput(from));
  EXPECT_EQ(scene.game.Truth().view, "popup-5");

  // Let go, and the next step plays.
  scene.sim.hand.Release();
  const GameLook released = scene.Look();
  scene.player.PlayTargets(scene.Plan(released), released);
  EXPECT_TRUE(scene.ProgramSentInput(from));
  EXPECT_EQ(scene.game.Truth().view, "board-ready");
}

}  // namespace
}  // namespace zephyrin
