#pragma once
// The reference game in a browser-like window of the simulated desktop, on its virtual clock.
//
//   SimDesktop sim;
//   SimGameWindow game(sim, {.setup = {.seed = 7}, .position = {100, 80}});
//   ... the code under test finds, reads and plays it through sim.Ports() ...
//   game.Truth().signature, game.Truth().anchor, game.LogLines(), game.PlayedGame().State() ...
//
// The window paints the game at the clock's present time and is repainted whenever the picture
// changes; mouse events (window coordinates, the primary button as Left) and keys reach the game
// with the clock's time. The log is kept in memory and, if a sink is given, handed on line by line.
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "sim/game_window.h"

namespace zephyrin {

struct SimGameWindowSpec {
  GameSetup setup{};
  BrowserLook look{};
  Point position{40, 40};  // outer top-left corner on the screen
  std::string className = "Chrome_WidgetWin_1";
  GameLog::Sink sink{};
  // The window's dpi, and the page's zoom if fixed (else the dpi's).
  PageScale scale{};
};

class SimGameWindow {
 public:
  SimGameWindow(SimDesktop& desktop, const SimGameWindowSpec& options);
  ~SimGameWindow();
  SimGameWindow(const SimGameWindow&) = delete;
  SimGameWindow& operator=(const SimGameWindow&) = delete;

  WindowHandle Handle() const { return handle_; }
  GameWindow& Window() { return window_; }
  const GameWindow& Window() const { return window_; }
  const Game& PlayedGame() const { return window_.game(); }
  // The ground truth at the clock's present time, in window coordinates.
  GroundTruth Truth();
  // A window point on the screen.
  Point ToScreen(Point window) const;
  const std::vector<std::string>& LogLines() const { return lines_; }

 private:
  void Refresh(SimTime now);

  SimDesktop& desktop_;
  std::vector<std::string> lines_;
  GameLog::Sink sink_;
  GameWindow window_;
  WindowHandle handle_ = kNoWindow;
  uint64_t shownKey_ = 0;
};

}  // namespace zephyrin
