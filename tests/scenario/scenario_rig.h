#pragma once
// The whole assistant against the reference game on the simulated desktop, on its virtual clock.
//
// The assistant's own window (topmost, at the right of the screen, with its AutoPlay button) hands
// its timers and commands to the controller; the game runs in a browser-like window that can be
// covered, moved, resized, minimised, closed and opened again. Everything the games log is tallied
// as it happens, and every press the program makes is checked against the game's screen of that
// moment and against the user's hand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/assistant.h"
#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "tests/app/recording_view.h"
#include "tests/scenario/shot_judge.h"

namespace zephyrin::testing {

// What the games' logs say the assistant should have counted.
struct GameTally {
  int32_t games = 0;
  int32_t best = 0;
  int64_t tokens = 0;
  int rounds = 0;
  int shots = 0;
  std::vector<SimTime> gameOvers;  // when each game ended
};

struct ScenarioOptions {
  uint64_t gameSeed = 11;
  uint32_t assistantSeed = 5;
  Pace pace = Pace::kFast;
  int32_t playSpeed = 2;
  int32_t playTime = 6;
  bool alwaysPlayAgain = true;
  // The game's art, and whether the assistant learns its pictures (kept on the shelf, if any).
  ArtSet art = ArtSet::kBuiltin;
  Boards boards = Boards::kOrdinary;
  bool learning = false;
  PictureShelf* shelf = nullptr;
  // The screen every game opens on, and its browser window: small enough to capture quickly,
  // large enough to be taken for a browser.
  StartScreen start{};
  BrowserLook look{.width = 700, .height = 620, .frame = {30, 60}};
  // The game window's dpi and the page's zoom (by default the dpi's, as a browser draws).
  PageScale scale{};
  // The desktop's monitors, the primary first.
  std::vector<Rect> monitors{{0, 0, 1920, 1080}};
};

class ScenarioRig {
 public:
  static constexpr Point kGamePosition{40, 40};
  static constexpr Rect kMainRect{1650, 60, 1877, 388};
  static constexpr Rect kAutoPlayRect{1765, 296, 1870, 326};

  explicit ScenarioRig(const ScenarioOptions& options = {});
  ~ScenarioRig();

  // The game's window: a new game (with the next seed) in a new window, or the end of it.
  void OpenGame(Point position = kGamePosition);
  void CloseGame();
  SimGameWindow* Game() { return game_.get(); }

  // The user's hand and the assistant's buttons.
  void PressButton(int id);  // a click on one of the assistant's buttons, handled at the next pump
  void UserPress(Point screen);
  void UserRelease();
  // The test changed the game's window (moved, covered, minimised ...): shots aimed before it
  // are not judged.
  void NoteDisturbance() { shots_.Disturbed(Now()); }
  // A press and hold of the user's starting at a virtual time (also in the middle of a step).
  void ScheduleHold(SimTime at, SimTime length, std::function<Point()> where);
  // A screen point of the game's board that no button or region of the present screen covers.
  Point QuietBoardPoint(Random& random);
  static constexpr Point kDesktopSpot{1300, 950};  // no window there

  void Run(SimTime milliseconds) { sim.RunFor(milliseconds); }
  bool RunUntil(const std::function<bool()>& done, SimTime bound) { return sim.RunUntil(done, bound); }
  SimTime Now() const { return sim.clock.Elapsed(); }
  bool AutoPlayOn() const { return assistant->state.AutoPlayOn; }
  std::string Message() const { return view.Last(StatusMessage); }

  // The games' logs summed over every window the run opened.
  const GameTally& Tally() const { return tally_; }
  // Presses of the program that did not land on what the game's screen of that moment offers: a
  // region whose signature position reads 'X', the ready board, the gift's confirmation (each with
  // its log line).
  const std::vector<std::string>& StrayPresses() const { return stray_; }
  std::vector<std::string> PressesDuringUserHolds() const;
  // Program presses that reached no game window at all.
  int PressesOutsideTheGame() const;
  // Program presses after a move that aimed where no monitor was (the system kept the cursor on
  // the nearest one), each with its time and aim. Absolute coordinates reach no further than the
  // virtual screen: an aim beyond it arrives at its edge, and such a press is judged by the
  // games' logs (StrayPresses) instead.
  std::vector<std::string> PressesAimedOffTheMonitors() const;
  // The program's shots on undisturbed boards, judged by the games' logs.
  const ShotJudge& Shots() const { return shots_; }
  // Presses of the program on the ready board, disturbed or not.
  int ProgramShots() const { return programShots_; }

  SimDesktop sim;
  ArtResources art;
  Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  WindowHandle mainWindow = kNoWindow;
  WindowHandle autoPlayButton = kNoWindow;
  RecordingView view{sim.clock};
  std::unique_ptr<Assistant> assistant;

 private:
  void OnLogLine(const std::string& line);

  const ScenarioOptions options_;
  uint64_t nextSeed_;
  std::unique_ptr<SimGameWindow> game_;
  GameTally tally_;
  ShotJudge shots_;
  std::vector<std::string> stray_;
  int programPressesSeen_ = 0;
  int programShots_ = 0;
};

}  // namespace zephyrin::testing
