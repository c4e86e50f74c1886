/*
 * Wires the whole assistant to a simulated desktop and turns what the games log into tallies and
 * verdicts. The constructor builds the windows, then the assistant, then opens the first game;
 * from there the virtual clock drives both sides. Log lines arrive through the game's sink in
 * OnLogLine, which feeds the shot judge, adds up games, rounds and shots, and checks where each
 * program press landed. The user's actions go through the hand and mark a disturbance first. The
 * checks at the end reread the desktop's input log, which also holds presses that no game heard.
 */
#include "tests/scenario/scenario_rig.h"

#include <algorithm>
#include <string_view>

#include "chrome/main_window_layout.h"
#include "tests/scenario/log_fields.h"
#include "zephyrin_version.h"

namespace zephyrin::testing {
namespace {

bool Has(const std::string& line, std::string_view text) { return line.find(text) != std::string::npos; }

// The board and the regions count their right and bottom edges as inside, the confirmation does
// not: with right = 100, x = 100 is a hit for the first kind and a miss for the second.
bool InsideInclusive(const Rect& r, Point p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }
bool InsideExclusive(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool IsDown(uint32_t flags) {
  using namespace mouse_flags;
  return (flags & (kLeftDown | kRightDown | kMiddleDown)) != 0;
}

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A shot is judged by the board its two looks saw: a disturbance less than two auto-play steps
// and a margin before its press leaves it out.
SimTime SettleTime(const ScenarioOptions& options) { return 2 * static_cast<SimTime>(options.playSpeed) * 301 + 1000; }

// The monitors must be known when sim is constructed, so the configuration is made here for the
// initializer list.
SimConfig DesktopFor(const ScenarioOptions& options) {
  SimConfig config;
  config.display.monitors = options.monitors;
  return config;
}

}  // namespace

// With the default play speed of 2 the judge's settle time is 2 * 2 * 301 + 1000 = 2204 ms. The
// windows come before the assistant because its view takes both handles.
ScenarioRig::ScenarioRig(const ScenarioOptions& options)
    : sim(DesktopFor(options)),
      options_(options), nextSeed_(options.gameSeed), shots_(SettleTime(options)) {
  mainWindow = sim.windows.Create(
      {.className = "#32770", .title = ZEPHYRIN_TITLE, .rect = kMainRect, .topmost = true});
  autoPlayButton =
      sim.windows.Create({.className = "Button", .title = "AutoPlay", .rect = kAutoPlayRect, .parent = mainWindow});
  assistant = std::make_unique<Assistant>(
      ports, ControllerView{view, view, mainWindow, autoPlayButton},
      AssistantOptions{.randomSeed = options.assistantSeed,
                       // The search has nothing to find: run it in place, so runs repeat exactly.
                       .startThread = [](std::function<void()> job) { return job(), true; },
                       .learning = {.enabled = options.learning, .shelf = options.shelf}});
  Settings& settings = assistant->settings;
  settings.PlaySpeed = options.playSpeed;
  settings.PlayTime = options.playTime;
  settings.AlwaysPlayAgain = options.alwaysPlayAgain;
  // Applied after PlayTime is set and before Start, so the controller never runs on settings that
  // the rule has not yet seen.
  ApplyPlayTimeRule(settings);
  sim.windows.OnMessage(mainWindow, [this](const SimMessage& m) {
    if (m.kind == SimMessage::Kind::DisplayChange) {
      assistant->controller.KeepMainWindowOnMonitor();
    } else if (m.kind == SimMessage::Kind::Timer) {
      assistant->controller.OnTimer(m.id);
    } else {
      // Whatever is neither a display change nor a timer is taken for a command, with the button's
      // id in m.id.
      assistant->controller.OnCommand(static_cast<int>(m.id));
    }
  });
  // The message handler is already in place here, and the first game opens only after the
  // controller has started.
  assistant->controller.Start();
  OpenGame();
}

// The tally, the judge and the stray list are declared after game_ and so would be destroyed
// before it. Closing the game first means its sink can never write to them once they are gone.
ScenarioRig::~ScenarioRig() { CloseGame(); }

// Closes the previous window first, so at most one game exists. Each call takes the next seed:
// with gameSeed 11 the constructor's game gets 11 and a test's first own call gets 12. The judge
// is reset before the window is made, so that nothing logged during its construction is forgotten.
void ScenarioRig::OpenGame(Point position) {
  CloseGame();
  shots_.NewGame();
  NoteDisturbance();
  game_ = std::make_unique<SimGameWindow>(
      sim, SimGameWindowSpec{.setup = {.seed = nextSeed_++,
                                       .pace = options_.pace,
                                       .start = options_.start,
                                       .scoreOverrides = {},
                                       .art = options_.art,
                                       .boards = options_.boards},
                             .look = options_.look,
                             .position = position,
                             .sink = [this](const std::string& line) { OnLogLine(line); },
                             .scale = options_.scale});
}

void ScenarioRig::CloseGame() { game_.reset(); }

// The judge sees every line first, whatever its event. Tokens add up the amounts shown at round
// ends and at game overs, over all windows of the run.
void ScenarioRig::OnLogLine(const std::string& line) {
  shots_.Logged(line);
  if (Has(line, "\"event\":\"gameover\"")) {
    ++tally_.games;
    tally_.gameOvers.push_back(static_cast<SimTime>(NumberField(line, "t")));
    tally_.best = std::max<int32_t>(tally_.best, static_cast<int32_t>(NumberField(line, "shown")));
    tally_.tokens += NumberField(line, "shown");
  } else if (Has(line, "\"event\":\"round\"")) {
    ++tally_.rounds;
    const int64_t shown = NumberField(line, "shown");
    if (shown >= 0) {  // the last round of a game shows no round-end screen
      tally_.best = std::max<int32_t>(tally_.best, static_cast<int32_t>(shown));
      tally_.tokens += shown;
    }
  } else if (Has(line, "\"event\":\"shot\"")) {
    ++tally_.shots;
  } else if (Has(line, "\"event\":\"mouse\"") && Has(line, "\"kind\":\"down\"")) {
    // The record being delivered is the input log's last.
    const SimInputRecord& record = sim.input.Log().back();
    // The user's presses are passed on too, so that the judge can tell whose press a following
    // shot belongs to; the rest of the branch concerns the program's alone.
    shots_.Pressed(Now(), record.source == SimInputSource::Program);
    if (record.source != SimInputSource::Program) return;
    ++programPressesSeen_;
    // These are the game's own coordinates, the same as those of the truth's rectangles, so no
    // conversion from the screen is needed.
    const Point p{static_cast<int32_t>(NumberField(line, "x")), static_cast<int32_t>(NumberField(line, "y"))};
    // Only what the screen of the moment offers: a region whose position reads 'X', the board
    // while it is ready, the gift's confirmation while it shows.
    const GroundTruth truth = game_->Truth();
    const auto shows = [&](size_t position) { return truth.signature[position] == 'X'; };
    // Position 12 of the signature tells whether the board is ready; its hit area is truth.board.
    if (shows(12) && InsideInclusive(truth.board, p)) ++programShots_;
    bool inside = (shows(12) && InsideInclusive(truth.board, p)) ||
                  (truth.view == "confirm" && InsideExclusive(truth.confirm, p));
    for (size_t position = 0; position < 23 && !inside; ++position) {
      inside = shows(position) && InsideInclusive(truth.regions[position], p);
    }
    if (!inside) stray_.push_back(truth.view + " " + line);
  }
}

// Every id ends as a posted command, which is what reaches the controller. For auto-play the hand
// also clicks at (1817, 311), the centre of kAutoPlayRect, which puts a user press in the input
// log.
void ScenarioRig::PressButton(int id) {
  NoteDisturbance();
  if (id == kAutoPlayButtonId) {
    // A real click on the button: the cursor rests on it afterwards.
    sim.hand.Move(Centre(kAutoPlayRect));
    sim.hand.Press();
    sim.hand.Release();
  }
  sim.messages.PostCommand(mainWindow, static_cast<uint32_t>(id));
}

void ScenarioRig::UserPress(Point screen) {
  NoteDisturbance();
  sim.hand.Move(screen);
  sim.hand.Press();
}

void ScenarioRig::UserRelease() {
  NoteDisturbance();
  sim.hand.Release();
}

// The place is asked for when the hold begins, not when it is scheduled, so it fits the screen of
// that moment. A hold at 5000 with length 300 is released at 5300.
void ScenarioRig::ScheduleHold(SimTime at, SimTime length, std::function<Point()> where) {
  sim.clock.At(at, [this, where = std::move(where)] { UserPress(where()); });
  sim.clock.At(at + length, [this] { UserRelease(); });
}

// Draws points over the board, edges included, until one misses the confirmation and all 23
// regions, whether or not they are on offer now. It needs an open game and a board with some
// uncovered point, or the loop does not end.
Point ScenarioRig::QuietBoardPoint(Random& random) {
  const GroundTruth truth = game_->Truth();
  const Rect& board = truth.board;
  for (;;) {
    const Point p{board.left + random.Next() % (board.right - board.left + 1),
                  board.top + random.Next() % (board.bottom - board.top + 1)};
    bool quiet = !InsideExclusive(truth.confirm, p);
    for (size_t position = 0; position < 23 && quiet; ++position) quiet = !InsideInclusive(truth.regions[position], p);
    if (quiet) return game_->ToScreen(p);
  }
}

// Replays the input log with one flag for the user's hand. User down, program down, user up,
// program down yields one entry, the first program press; a program release in between would clear
// the flag and yield none.
std::vector<std::string> ScenarioRig::PressesDuringUserHolds() const {
  std::vector<std::string> found;
  bool held = false;
  for (const SimInputRecord& record : sim.input.Log()) {
    if (record.kind != SimInputRecord::Kind::Mouse) continue;
    const uint32_t flags = record.mouse.flags;
    if (record.source == SimInputSource::User) {
      if (IsDown(flags)) held = true;
      if (flags & (mouse_flags::kLeftUp | mouse_flags::kRightUp | mouse_flags::kMiddleUp)) held = false;
    } else if (held && (flags & (mouse_flags::kLeftUp | mouse_flags::kRightUp | mouse_flags::kMiddleUp))) {
      // The program's own release: from here on the system reports the button up, and nobody
      // can tell that the user's finger is still on it.
      held = false;
    } else if (held && IsDown(flags)) {
      found.push_back("press at " + std::to_string(record.time) + " (" + std::to_string(record.cursor.x) + ", " +
                      std::to_string(record.cursor.y) + ")");
    }
  }
  return found;
}

// The verdict of the program's last move holds for every press until its next move, since a press
// may come in a record without one. With a second monitor ending at y = 1024 beside a primary
// ending at 1080, an aim at (2500, 1050) lies on neither, the cursor ends elsewhere, and the press
// is listed.
std::vector<std::string> ScenarioRig::PressesAimedOffTheMonitors() const {
  std::vector<std::string> found;
  bool offAim = false;
  Point aim;
  for (const SimInputRecord& record : sim.input.Log()) {
    if (record.kind != SimInputRecord::Kind::Mouse || record.source != SimInputSource::Program) continue;
    if (record.mouse.flags & mouse_flags::kMove) {
      offAim = record.aimed != record.cursor;
      aim = record.aimed;
    }
    if (offAim && IsDown(record.mouse.flags)) {
      found.push_back("press at " + std::to_string(record.time) + " aimed at (" + std::to_string(aim.x) + ", " +
                      std::to_string(aim.y) + ")");
    }
  }
  return found;
}

// Counts the program's press records on the desktop and takes away those the games logged: 5 sent
// and 3 heard gives 2. Opening a new game resets neither number, so the result covers the whole
// run.
int ScenarioRig::PressesOutsideTheGame() const {
  int presses = 0;
  for (const SimInputRecord& record : sim.input.Log()) {
    if (record.kind == SimInputRecord::Kind::Mouse && record.source == SimInputSource::Program &&
        IsDown(record.mouse.flags)) {
      ++presses;
    }
  }
  return presses - programPressesSeen_;
}

}  // namespace zephyrin::testing
