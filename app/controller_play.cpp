// The play commands, switching auto-play, the auto-play step with its supervision, and the waits
// for the planner's late result.
#include "app/controller.h"
#include "app/controller_timers.h"
#include "pixels/point_distance.h"

namespace zephyrin {
namespace {

TargetList ListOf(SearchPair pair) { return {pair.first, pair.second}; }
bool IsValid(SearchPair pair) { return pair.first > -1 && pair.second > -1; }

}  // namespace

bool Controller::MayHint() const { return c_.game.IsGameAreaLocated() && !s_.AutoPlayOn && s_.ReadyForStep; }

void Controller::ShowHint() {
  if (!MayHint()) return;
  const GameLook look = Look();
  const TargetList targets = c_.planner.Interpret(look);
  if (c_.planner.IsThinking()) {
    SetTimer(timer_id::kHintWait, timer_period::kWaitPoll);
  } else {
    c_.view.preview.SetTargets(targets);
  }
}

void Controller::PlayHint() {
  if (!MayHint()) return;
  s_.PlayOneMove = true;
  ToggleAutoPlay();
  // The game slipped away before auto-play could start: no one-move run is pending.
  if (!s_.AutoPlayOn) s_.PlayOneMove = false;
}

void Controller::ToggleAutoPlay() {
  if (!s_.AutoPlayOn && !c_.game.LocateGameArea()) return;
  s_.AutoPlayOn = !s_.AutoPlayOn;
  const bool on = s_.AutoPlayOn;
  Input& input = c_.platform.input;
  if (on && !s_.PlayOneMove) {
    // Out of the way of what the cursor was pointing at (the AutoPlay button itself).
    const Point cursor = input.CursorPos();
    input.SetCursorPos({cursor.x, cursor.y - kCursorNudge});
  } else if (!on) {
    s_.PlayOneMove = false;
  }
  s_.SavedCursorPos = input.CursorPos();

  if (on) {
    reaction_.Restart();
    clicksLost_ = false;
    SetTimer(timer_id::kAutoPlay, timer_period::kFirstStep);
    StartPlayTimeTimer();
    s_.AutoPlayStartTime = c_.platform.clock.TickCount();
    SetTimer(timer_id::kClock, timer_period::kClock);
  } else {
    KillTimer(timer_id::kAutoPlay);
    KillTimer(timer_id::kPlayTime);
    KillTimer(timer_id::kClock);  // the elapsed-time field keeps its last text
  }
  // Undoes an expired play time before auto-play runs again.
  ApplyPlayTimeRule(c_.settings);
  if (on) {
    if (!c_.game.IsGameForeground()) c_.game.BringGameToFront();
    SetTimer(timer_id::kForeground, timer_period::kForeground);
  } else {
    KillTimer(timer_id::kForeground);
  }
  c_.view.window.SetAutoPlayButtons(on);
}

void Controller::StartPlayTimeTimer() {
  if (c_.settings.PlayTime == kPlayTimeNoLimit) {
    KillTimer(timer_id::kPlayTime);
  } else if (const uint32_t length = PlayTimeLength(c_.settings.PlayTime); length != 0) {
    SetTimer(timer_id::kPlayTime, length);
  }
}

void Controller::AutoPlayStep() {
  const GameLook look = Look();
  if (!c_.settings.AlwaysPlayAgain && IsGameOverScreen(look.signature)) {
    ToggleAutoPlay();  // stop at the game-over screen
    return;
  }
  reaction_.Saw(look.signature);
  if (reaction_.GameIgnoresClicks(c_.platform.clock.TickCount())) {
    StopForLostClicks();
    return;
  }
  s_.ReadyForStep = false;
  const TargetList targets = c_.planner.Interpret(look);
  if (c_.planner.IsThinking()) {
    SetTimer(timer_id::kPlayWait, timer_period::kWaitPoll);
    return;
  }
  PlayStep(targets, look);
  s_.ReadyForStep = true;
  // The one move of Play Hint is done (unless auto-play was switched off meanwhile).
  if (s_.PlayOneMove && s_.AutoPlayOn && !targets.empty()) ToggleAutoPlay();
}

void Controller::PlayStep(const TargetList& targets, const GameLook& look) {
  const PlayReport report = c_.player.PlayTargets(targets, look);
  reaction_.Clicked(look.signature, report.buttonPresses, c_.platform.clock.TickCount());
  if (report.inputRefused) StopForLostClicks();
}

void Controller::StopForLostClicks() {
  if (s_.AutoPlayOn) ToggleAutoPlay();
  clicksLost_ = true;
  SetMessage(kClicksLostMessage);
}

void Controller::TimerAutoPlay() {
  KillTimer(timer_id::kAutoPlay);
  if (s_.ReadyForStep) AutoPlayStep();
  // Only ever switches off: with auto-play already off, a toggle here would switch it on.
  if (s_.AutoPlayOn && !c_.game.IsGameWindowFound()) ToggleAutoPlay();
  HoldTest();
  if (s_.AutoPlayOn) SetTimer(timer_id::kAutoPlay, StepInterval());
}

void Controller::HoldTest() {
  const uint32_t now = c_.platform.clock.TickCount();
  if (!s_.HoldClockStarted) {
    s_.HoldStartTick = now;
    s_.HoldClockStarted = true;
  }
  if (!(c_.mouse.IsPrimaryButtonDown() && s_.AutoPlayOn)) {
    s_.HoldStartTick = now;
    return;
  }
  const Point cursor = c_.platform.input.CursorPos();
  if (Distance(s_.HoldPoint, cursor) > kHoldRadius) {
    s_.HoldPoint = cursor;
    s_.HoldStartTick = now;
  }
  if (now - s_.HoldStartTick < kHoldTime) return;
  // Holding the AutoPlay button is left to the button's own command.
  const WindowHandle under = c_.platform.desktop.WindowFromPoint(c_.platform.input.CursorPos());
  if (under != c_.view.autoPlayButton) ToggleAutoPlay();
}

void Controller::TimerHintWait() {
  if (c_.planner.IsThinking()) return;
  KillTimer(timer_id::kHintWait);
  const SearchPair result = c_.planner.SearchResult();
  const GameLook look = c_.game.TakeLook();
  if (!IsValid(result)) return;
  c_.view.preview.SetLook(look, c_.settings.AlwaysHint);
  c_.view.preview.SetTargets(ListOf(result));
}

void Controller::TimerPlayWait() {
  if (c_.planner.IsThinking()) return;
  KillTimer(timer_id::kPlayWait);
  const SearchPair result = c_.planner.SearchResult();
  const GameLook look = c_.game.TakeLook();  // fresh location and aim for the play
  if (IsValid(result) && s_.AutoPlayOn) {
    reaction_.Saw(look.signature);
    PlayStep(ListOf(result), look);
    if (s_.PlayOneMove && s_.AutoPlayOn) ToggleAutoPlay();
  }
  s_.ReadyForStep = true;
  if (s_.AutoPlayOn) SetTimer(timer_id::kAutoPlay, StepInterval());
}

}  // namespace zephyrin
