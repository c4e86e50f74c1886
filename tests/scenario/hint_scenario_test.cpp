// Show Hint and Play Hint on every screen of the reference game, with the assistant wired as the
// program wires it: Show Hint marks the screen's target in the board preview and sends no input;
// Play Hint makes that one move, as the game's own log records it, and auto-play is off again
// after it, with no second press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chrome/main_window_layout.h"
#include "sim/game_setup.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

constexpr int kBoard = -1;  // the screen's target is a shot on the board

// A screen of the game, the element its player presses (the position of its picture among the
// game's probe regions, or the board) and what the game logs as activated by the presses.
struct HintCase {
  std::string screen;
  int element;
  std::vector<std::string> activated;
};

std::vector<HintCase> Screens() {
  std::vector<HintCase> cases = {
      {"start", 0, {"start"}},
      {"board", kBoard, {}},
      {"board-empty", kBoard, {}},
      {"corner-13", 13, {"bag"}},
      {"corner-14", 14, {"bell"}},
      {"corner-15", 15, {"gift", "gift-open"}},
      {"roundend-125", 4, {"next-round"}},
      {"gameover-9041", 11, {"play-again"}},
      {"gameover-displaced-40", 11, {"play-again"}},
  };
  for (const int popup : {1, 2, 3, 5, 6, 7, 8, 9, 10})
    cases.push_back({"popup-" + std::to_string(popup), popup, {"popup-ok"}});
  return cases;
}

// Where the preview draws the picture of a game element: the main buttons and the corner buttons
// have places of their own, every other element goes to (80, 80). The gem stands 12 pixels above
// the picture's top-left corner.
Point GemAbove(int element) {
  Point slot{80, 80};
  if (element == 0 || element == 11) slot = {60, 60};
  if (element == 13) slot = {70, 13};
  if (element == 14) slot = {35, 13};
  if (element == 15) slot = {10, 13};
  return {slot.x, slot.y - 12};
}

// The ring's top-left corner for a shot at a window point: the 560 x 281 board shrinks by 3 onto
// a miniature whose corner is at (5, 37).
Point RingFor(Point shot, const Rect& board) { return {(shot.x - board.left) / 3 + 5, (shot.y - board.top) / 3 + 37}; }

// The number after "key": in a log line; -1 when absent.
int64_t NumberOf(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const size_t at = line.find(tag);
  return at == std::string::npos ? -1 : std::stoll(line.substr(at + tag.size()));
}

std::string TextOf(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":\"";
  const size_t at = line.find(tag);
  if (at == std::string::npos) return {};
  const size_t from = at + tag.size();
  return line.substr(from, line.find('"', from) - from);
}

// What the game's log records from line `from` on.
struct Logged {
  std::vector<Point> presses;  // window points of mouse downs
  std::vector<std::string> activated;
  std::vector<Point> shots;
  std::vector<std::string> shotResults;
};

Logged LogSince(ScenarioRig& rig, size_t from) {
  Logged logged;
  const std::vector<std::string>& lines = rig.Game()->LogLines();
  for (size_t i = from; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string event = TextOf(line, "event");
    const Point at{static_cast<int32_t>(NumberOf(line, "x")), static_cast<int32_t>(NumberOf(line, "y"))};
    if (event == "mouse" && TextOf(line, "kind") == "down") logged.presses.push_back(at);
    if (event == "click") logged.activated.push_back(TextOf(line, "element"));
    if (event == "shot") {
      logged.shots.push_back(at);
      logged.shotResults.push_back(TextOf(line, "result"));
    }
  }
  return logged;
}

bool IsProgramPress(const SimInputRecord& r) {
  using namespace mouse_flags;
  return r.source == SimInputSource::Program && r.kind == SimInputRecord::Kind::Mouse &&
         (r.mouse.flags & (kLeftDown | kRightDown | kMiddleDown)) != 0;
}
bool IsProgramInput(const SimInputRecord& r) { return r.source == SimInputSource::Program; }

// Input records the program sent anywhere on the desktop from record `from` on that fit.
int ProgramInputSince(const ScenarioRig& rig, size_t from, bool (*fits)(const SimInputRecord&)) {
  const std::vector<SimInputRecord>& log = rig.sim.input.Log();
  return static_cast<int>(std::count_if(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), fits));
}

bool Inside(const Rect& inclusive, Point p) {
  return p.x >= inclusive.left && p.x <= inclusive.right && p.y >= inclusive.top && p.y <= inclusive.bottom;
}

std::string Text(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Long enough for many auto-play steps at the default speed, and for the game to come back to a
// screen that calls for a move.
constexpr SimTime kWatch = 10000;

void ExpectHintsOn(const HintCase& c) {
  ScenarioRig rig({.pace = Pace::kHuman, .start = ParseStartScreen(c.screen).value()});
  rig.assistant->settings.AlwaysHint = false;
  rig.Run(5000);
  ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
  const GroundTruth truth = rig.Game()->Truth();
  if (c.element != kBoard) {
    ASSERT_TRUE(IsSeen(truth.signature, static_cast<size_t>(c.element))) << truth.view;
  }
  EXPECT_FALSE(rig.view.preview.Paint().marker) << "a marker before any hint";

  // Show Hint: the marker on the next paint only, and not a press.
  const size_t inputBefore = rig.sim.input.Log().size();
  const size_t logBefore = rig.Game()->LogLines().size();
  rig.PressButton(kShowHintButtonId);
  rig.Run(1);
  const PreviewFrame hinted = rig.view.preview.Paint();
  EXPECT_FALSE(rig.view.preview.Paint().marker) << "without AlwaysHint the marker shows once";
  rig.Run(kWatch);
  EXPECT_EQ(ProgramInputSince(rig, inputBefore, IsProgramInput), 0) << "a hint moves nothing and presses nothing";
  EXPECT_EQ(LogSince(rig, logBefore).presses.size(), 0u) << "the game was pressed";
  EXPECT_EQ(rig.Game()->Truth().view, truth.view);
  EXPECT_FALSE(rig.AutoPlayOn());
  ASSERT_TRUE(hinted.marker.has_value());

  // Play Hint: the screen's one move, then auto-play is off and nothing more is pressed.
  const size_t inputPlay = rig.sim.input.Log().size();
  const size_t logPlay = rig.Game()->LogLines().size();
  const GroundTruth played = rig.Game()->Truth();
  rig.PressButton(kPlayHintButtonId);
  rig.Run(kWatch);
  const Logged logged = LogSince(rig, logPlay);
  EXPECT_FALSE(rig.AutoPlayOn());
  EXPECT_EQ(rig.view.buttons, (std::vector<bool>{true, false}));
  EXPECT_EQ(logged.activated, c.activated);
  EXPECT_EQ(ProgramInputSince(rig, inputPlay, IsProgramPress), static_cast<int>(logged.presses.size()))
      << "a press beside the game";

  if (c.element == kBoard) {
    ASSERT_EQ(logged.presses.size(), 1u);
    ASSERT_EQ(logged.shots.size(), 1u);
    EXPECT_TRUE(Inside(played.board, logged.shots[0])) << Text(logged.shots[0]);
    EXPECT_EQ(logged.shotResults[0], "floated");
    EXPECT_EQ(hinted.marker->picture, MarkerPicture::kRing);
    EXPECT_EQ(hinted.marker->topLeft, RingFor(logged.shots[0], played.board))
        << Text(hinted.marker->topLeft) << " for the shot at " << Text(logged.shots[0]);
  } else {
    const size_t element = static_cast<size_t>(c.element);
    ASSERT_EQ(logged.presses.size(), c.activated.size());
    EXPECT_TRUE(Inside(played.regions[element], logged.presses[0])) << Text(logged.presses[0]);
    if (logged.presses.size() == 2) {
      const Rect& open = played.confirm;  // exclusive
      EXPECT_TRUE(Inside({open.left, open.top, open.right - 1, open.bottom - 1}, logged.presses[1]))
          << Text(logged.presses[1]);
    }
    EXPECT_TRUE(logged.shots.empty());
    EXPECT_EQ(hinted.marker->picture, MarkerPicture::kGem);
    EXPECT_EQ(hinted.marker->topLeft, GemAbove(c.element)) << Text(hinted.marker->topLeft);
  }
}

TEST(HintScenario, ShowHintMarksTheTargetAndPlayHintMakesThatOneMove) {
  for (const HintCase& c : Screens()) {
    SCOPED_TRACE(c.screen);
    ExpectHintsOn(c);
  }
}

}  // namespace
}  // namespace zephyrin::testing
