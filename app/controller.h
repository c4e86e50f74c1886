#pragma once
// The controller: decides when to look at the game, when to act and when to stop. It has no loop
// of its own; the main window's message dispatch calls OnTimer and OnCommand on the user-interface
// thread. The waits of a play pump messages, so handlers also run nested inside a step: each
// one-shot or self-re-arming timer is killed first and set again at the end of its handler, and
// ReadyForStep keeps the hints and the next step out while a plan is worked out or played.
#include <cstdint>
#include <string_view>

#include "app/controller_state.h"
#include "app/controller_view.h"
#include "app/game_reader.h"
#include "app/move_planner.h"
#include "app/move_player.h"
#include "app/reaction_watch.h"
#include "app/statistics.h"
#include "pixels/mouse_driver.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace zephyrin {

// Everything the controller works with; each object outlives the controller.
struct ControllerContext {
  Platform platform;
  MouseDriver& mouse;
  Settings& settings;
  ControllerState& state;
  Statistics& statistics;
  GameReader& game;
  MovePlanner& planner;
  MovePlayer& player;
  ControllerView view;
};

class Controller {
 public:
  static constexpr int32_t kCursorNudge = 25;
  static constexpr float kHoldRadius = 15.0f;
  static constexpr uint32_t kHoldTime = 3000;

  // The status message while the game's own pictures are being learned.
  static constexpr std::string_view kLearningMessage = "Learning the game...";
  // The status message while the game's window is drawn at another display scale than 100 %
  // and the game is not found in it: a page scaled by the browser matches none of the pictures.
  static constexpr std::string_view kDisplayScaleMessage = "Set scale to 100%";
  // The status message after auto-play stopped because its clicks do not reach the game.
  static constexpr std::string_view kClicksLostMessage = "Clicks not arriving";

  explicit Controller(const ControllerContext& context);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller() = default;

  // Start-up's last step: the search timer and the clock delay (controller_timers.h).
  void Start();
  void OnTimer(uint32_t id);
  // True for the play commands (AutoPlay, Show Hint, Play Hint); other ids are left to the caller.
  bool OnCommand(int id);

  // The monitors changed, or the window comes back from the tray: the main window (and the news
  // ticker on it) is kept whole on a monitor.
  void KeepMainWindowOnMonitor();

  // The play-time limit for a PlayTime index, in ms; 0 for "Never Stop" and unknown indices.
  static uint32_t PlayTimeLength(int32_t playTime);

 private:
  // Loop and monitoring.
  void TimerSearch();
  void MonitorTick();
  void TimerClockDelay();
  // The game window is drawn at another display scale than 100 %.
  bool GameWindowScaled() const;
  // Commands.
  void ShowHint();
  void PlayHint();
  void ToggleAutoPlay();
  void StartPlayTimeTimer();
  // Auto-play.
  void AutoPlayStep();
  void TimerAutoPlay();
  void HoldTest();
  void TimerPlayTime();
  void TimerClock();
  void TimerForeground();
  void TimerHintWait();
  void TimerPlayWait();

  // Plays a plan from an auto-play step's look; stops auto-play when its clicks do not reach the
  // game.
  void PlayStep(const TargetList& targets, const GameLook& look);
  // Auto-play stops, and the status says why until it is switched on again.
  void StopForLostClicks();

  // A fresh look at the game, counted in the statistics and shown in the preview.
  GameLook Look();
  bool MayHint() const;
  uint32_t StepInterval() const;
  void SetMessage(std::string_view text);
  void SetTimer(uint32_t id, uint32_t milliseconds);
  void KillTimer(uint32_t id);

  ControllerContext c_;
  ControllerState& s_;
  ReactionWatch reaction_;
  bool clicksLost_ = false;
};

}  // namespace zephyrin
