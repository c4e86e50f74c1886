// The controller's timer dispatch, the search-and-monitor loop and the small timers.
#include "app/controller.h"

#include <string>

#include "app/controller_timers.h"
#include "app/elapsed_time.h"
#include "app/window_on_monitor.h"
#include "chrome/main_window_layout.h"
#include "chrome/status_fields.h"
#include "platform/dpi.h"
#include "recognition/play_timings.h"
#include "support/bug_report_identity.h"

namespace zephyrin {

// Copying the context copies its references, not the objects behind them; s_ is shorthand for the
// same ControllerState that c_ refers to.
Controller::Controller(const ControllerContext& context) : c_(context), s_(context.state) {}

void Controller::Start() {
  SetTimer(timer_id::kSearch, timer_period::kSearch);
  SetTimer(timer_id::kClockDelay, timer_period::kClockDelay);
}

void Controller::KeepMainWindowOnMonitor() { KeepWholeOnAMonitor(c_.platform.desktop, c_.view.mainWindow); }

void Controller::OnTimer(uint32_t id) {
  switch (id) {
    case timer_id::kSearch:
      TimerSearch();
      break;
    case timer_id::kAutoPlay:
      TimerAutoPlay();
      break;
    case timer_id::kPlayTime:
      TimerPlayTime();
      break;
    case timer_id::kClock:
      TimerClock();
      break;
    case timer_id::kClockDelay:
      TimerClockDelay();
      break;
    case timer_id::kForeground:
      TimerForeground();
      break;
    case timer_id::kHintWait:
      TimerHintWait();
      break;
    case timer_id::kPlayWait:
      TimerPlayWait();
      break;
    default:
      break;
  }
}

bool Controller::OnCommand(int id) {
  switch (id) {
    case kAutoPlayButtonId:
      ToggleAutoPlay();
      return true;
    case kShowHintButtonId:
      ShowHint();
      return true;
    case kPlayHintButtonId:
      PlayHint();
      return true;
    default:
      return false;
  }
}

void Controller::TimerSearch() {
  KillTimer(timer_id::kSearch);
  // The game search pauses while the support library's bug-report window is open.
  const bool bugReportOpen =
      c_.platform.desktop.FindTopLevelWindow(support::kBugReportClass, support::kBugReportTitle) != kNoWindow;
  if (!bugReportOpen) {
    // A location attempt is made only while no game area is located; when it succeeds, monitoring
    // begins in this same tick. Otherwise the branches below choose a message.
    if (c_.game.IsGameAreaLocated() || c_.game.LocateGameArea()) {
      MonitorTick();
    } else if (!c_.game.IsGameWindowFound()) {
      SetMessage("Game Not Found");
    } else if (c_.game.Learning()) {
      // Only a page drawn pixel for pixel is learned, so learning outranks the scale.
      SetMessage(kLearningMessage);
    } else if (GameWindowScaled()) {
      SetMessage(kDisplayScaleMessage);
    } else {
      SetMessage(c_.game.NewWindowPending() ? "searching for game area" : "Searching for game area");
    }
  }
  // Every path ends here, also the one paused by the bug-report window, so the search resumes by
  // itself once that window is closed.
  SetTimer(timer_id::kSearch, timer_period::kSearch);
}

void Controller::MonitorTick() {
  // While auto-play runs, reading and playing belong to its own timer.
  if (!s_.AutoPlayOn) {
    const GameLook look = Look();
    // Interpret can return while its search still runs on the worker, so it comes before the
    // IsThinking test below, which then reports that search.
    if (c_.settings.AlwaysHint) c_.view.preview.SetTargets(c_.planner.Interpret(look));
  }
  if (c_.planner.IsThinking()) {
    SetMessage("Thinking...");
  } else if (c_.game.Learning()) {
    SetMessage(kLearningMessage);
  } else if (clicksLost_ && !s_.AutoPlayOn) {
    // The status is rewritten on each search tick, so the reason for the stop is written again
    // here; otherwise the next tick would replace it with the monitoring message.
    SetMessage(kClicksLostMessage);
  } else {
    SetMessage(s_.AutoPlayOn ? "Playing..." : "Monitoring game...");
  }
}

GameLook Controller::Look() {
  GameLook look = c_.game.TakeLook();
  // Monitoring, hints and auto-play steps can all look at the same end screen; the armed flags
  // keep it from being counted twice.
  UpdateStatistics(c_.statistics, look.signature, c_.game, c_.view.window);
  c_.view.preview.SetLook(look, c_.settings.AlwaysHint);
  return look;
}

bool Controller::GameWindowScaled() const {
  return c_.platform.desktop.WindowDpi(c_.game.GameWindow()) != kBaseDpi;
}

void Controller::TimerClockDelay() {
  KillTimer(timer_id::kClockDelay);
  s_.ClockShown = true;
}

void Controller::TimerPlayTime() {
  KillTimer(timer_id::kPlayTime);
  // The game in progress is finished; the next game-over screen ends auto-play.
  c_.settings.AlwaysPlayAgain = false;
}

void Controller::TimerClock() {
  if (!s_.ClockShown) return;
  c_.view.window.SetStatusText(StatusTime, FormatElapsed(s_.AutoPlayStartTime, c_.platform.clock.TickCount()), true);
}

// With the game behind and the button up, the first tick sets ForegroundPending and waits 3000 ms.
// The next tick brings the game forward if that still holds, then checking returns to every 500
// ms. A pressed mouse button postpones either step by 500 ms.
void Controller::TimerForeground() {
  KillTimer(timer_id::kForeground);
  if (c_.game.IsGameForeground() || c_.mouse.IsPrimaryButtonDown()) {
    SetTimer(timer_id::kForeground, timer_period::kForeground);
  } else if (s_.ForegroundPending) {
    c_.game.BringGameToFront();
    s_.ForegroundPending = false;
    SetTimer(timer_id::kForeground, timer_period::kForeground);
  } else {
    // Give the user a grace period before taking the game forward.
    s_.ForegroundPending = true;
    SetTimer(timer_id::kForeground, timer_period::kForegroundGrace);
  }
}

uint32_t Controller::PlayTimeLength(int32_t playTime) {
  constexpr uint32_t kHour = 3600000;
  constexpr uint32_t kLengths[] = {kHour, 2 * kHour, 4 * kHour, 8 * kHour, 16 * kHour, 24 * kHour};
  // The range test keeps the index inside the six entries: 2 gives 4 * 3600000 = 14400000 ms,
  // while -1 or 6 gives 0, for which StartPlayTimeTimer sets no timer.
  return playTime >= 0 && playTime < 6 ? kLengths[playTime] : 0;
}

uint32_t Controller::StepInterval() const {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // argument, and hides the free function.
  return zephyrin::StepInterval(c_.settings.PlaySpeed);
}

void Controller::SetMessage(std::string_view text) { c_.view.window.SetStatusText(StatusMessage, text, true); }

void Controller::SetTimer(uint32_t id, uint32_t milliseconds) {
  c_.platform.messages.SetTimer(c_.view.mainWindow, id, milliseconds);
}

void Controller::KillTimer(uint32_t id) { c_.platform.messages.KillTimer(c_.view.mainWindow, id); }

}  // namespace zephyrin
