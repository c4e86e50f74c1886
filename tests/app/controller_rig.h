#pragma once
// A controller on the simulated desktop, with a tiny game window whose screen the test scripts,
// a scripted planner and player, and a view that records what the controller shows.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controller.h"
#include "app/controller_timers.h"
#include "chrome/main_window_layout.h"
#include "platform/sim/sim_desktop.h"
#include "tests/app/recording_view.h"

namespace zephyrin::testing {

// A screen with the given positions showing.
inline ScreenSignature Screen(std::initializer_list<size_t> seen) {
  ScreenSignature signature = BlankSignature();
  for (const size_t position : seen) signature[position] = kSeen;
  return signature;
}
inline const ScreenSignature kNeutral = Screen({0});
inline const ScreenSignature kGameOver = Screen({11});
inline const ScreenSignature kRoundEnd = Screen({4});
inline const ScreenSignature kStart = Screen({0, 11});  // the start button also reads as "Play Again"

// The game as a sim window plus what its screen shows. Like the real reader, the answers about the
// window and the location are those of the last location attempt.
class FakeGame final : public GameReader {
 public:
  explicit FakeGame(SimDesktop& sim) : sim_(sim) {}

  WindowHandle window = kNoWindow;
  bool markerVisible = true;      // the game can be located in its window
  bool newWindowPending = false;
  ScreenSignature screen = kNeutral;
  int32_t finalScore = 0;
  int32_t roundScore = 0;
  bool leftThird = false;
  bool learning = false;          // the game's pictures are being learned
  int looks = 0;     // TakeLook calls
  int locates = 0;   // location attempts

  bool IsGameWindowFound() const override { return found_; }
  WindowHandle GameWindow() const override { return found_ ? window : kNoWindow; }
  bool IsGameAreaLocated() const override { return found_ && located_; }
  bool LocateGameArea() override {
    ++locates;
    const SimWindows& w = sim_.windows;
    found_ = w.IsWindow(window) && w.IsVisible(window) && !w.IsMinimized(window);
    located_ = found_ && markerVisible;
    return located_;
  }
  bool NewWindowPending() const override { return newWindowPending; }
  bool IsGameForeground() const override {
    return IsGameAreaLocated() && sim_.windows.ForegroundWindow() == window;
  }
  void BringGameToFront() override { sim_.windows.SetForegroundWindow(window); }
  GameLook TakeLook() override {
    ++looks;
    GameLook look;
    if (LocateGameArea()) look.signature = screen;
    return look;
  }
  int32_t ReadFinalScore() override { return finalScore; }
  int32_t ReadRoundScore() override { return roundScore; }
  bool AnchorInLeftThird() const override { return leftThird; }
  bool Learning() const override { return learning; }

 private:
  SimDesktop& sim_;
  bool found_ = false;
  bool located_ = false;
};

class FakePlanner final : public MovePlanner {
 public:
  std::function<TargetList(const ScreenSignature&)> plan = [](const ScreenSignature&) { return TargetList{}; };
  bool thinking = false;
  bool thinkOnInterpret = false;  // every Interpret starts a search that runs until cleared
  SearchPair result = kNoSearchResult;
  int interprets = 0;

  TargetList Interpret(const GameLook& look) override {
    ++interprets;
    if (thinkOnInterpret) thinking = true;
    return plan(look.signature);
  }
  bool IsThinking() const override { return thinking; }
  SearchPair SearchResult() const override { return result; }
};

class FakePlayer final : public MovePlayer {
 public:
  struct Play {
    SimTime time;
    TargetList targets;
  };
  explicit FakePlayer(const SimClock& clock) : clock_(clock) {}

  std::vector<Play> plays;
  std::function<void(const TargetList&)> during;  // what playing the list takes (waits, user actions)
  PlayReport report;                              // what every play answers

  PlayReport PlayTargets(const TargetList& targets, const GameLook&) override {
    plays.push_back({clock_.Elapsed(), targets});
    if (during) during(targets);
    return report;
  }
  int NonEmptyPlays() const {
    int count = 0;
    for (const Play& play : plays) count += play.targets.empty() ? 0 : 1;
    return count;
  }

 private:
  const SimClock& clock_;
};

// The rig: the assistant's window with its AutoPlay button at the right of the screen, the game's
// window in front of it, the controller started at virtual time 0.
struct ControllerRig {
  static constexpr Rect kGameRect{100, 100, 1100, 900};
  static constexpr Rect kMainRect{1500, 100, 1727, 428};
  static constexpr Rect kButtonRect{1615, 336, 1720, 366};

  SimDesktop sim;
  WindowHandle mainWindow = sim.windows.Create({.className = "#32770", .title = "Zephyrin", .rect = kMainRect});
  WindowHandle autoPlayButton =
      sim.windows.Create({.className = "Button", .title = "AutoPlay", .rect = kButtonRect, .parent = mainWindow});
  Settings settings;
  ControllerState state;
  Statistics statistics;
  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  FakeGame game{sim};
  FakePlanner planner;
  FakePlayer player{sim.clock};
  RecordingView view{sim.clock};
  Controller controller{{sim.Ports(), mouse, settings, state, statistics, game, planner, player,
                         {view, view, mainWindow, autoPlayButton}}};

  explicit ControllerRig(bool start = true) {
    game.window = sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game", .rect = kGameRect});
    sim.windows.OnMessage(mainWindow, [this](const SimMessage& m) {
      if (m.kind == SimMessage::Kind::DisplayChange) {
        controller.KeepMainWindowOnMonitor();
      } else if (m.kind == SimMessage::Kind::Timer) {
        controller.OnTimer(m.id);
      } else {
        controller.OnCommand(static_cast<int>(m.id));
      }
    });
    if (start) controller.Start();
  }

  void Command(int id) { sim.messages.PostCommand(mainWindow, static_cast<uint32_t>(id)); }
  // Posts the command and lets it be handled, without moving the clock.
  void Press(int id) {
    Command(id);
    sim.messages.PumpMessages();
  }
  void Run(SimTime milliseconds) { sim.RunFor(milliseconds); }
  SimTime Now() const { return sim.clock.Elapsed(); }
  bool TimerRuns(uint32_t id) const { return sim.messages.TimerPeriod(mainWindow, id).has_value(); }
  std::string Message() const { return view.Last(StatusMessage); }
};

}  // namespace zephyrin::testing
