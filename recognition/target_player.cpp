#include "recognition/target_player.h"

#include "recognition/play_timings.h"

namespace zephyrin {
TargetPlayer::TargetPlayer(const PlayingField& field, PlayControls controls, AimState& aim, MouseDriver& mouse,
                           const Desktop& desktop, const Clock& clock)
    : field_(field), controls_(controls), aim_(aim), mouse_(mouse), desktop_(desktop), clock_(clock) {}

PlayReport TargetPlayer::PlayTargets(const TargetList& targets, const GameLook& look) {
  PlayReport report;
  if (!field_.IsGameAreaLocated() || UserHoldsTheButton()) return report;
  mouse_.ResumeInput();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!MayPlay(targets[i])) break;
    report.buttonPresses += Play(targets[i], look);
    if (mouse_.InputRefused()) break;
    if (i + 1 < targets.size()) {
      mouse_.WaitPumping(StepInterval(controls_.playSpeed));
    }
  }
  report.inputRefused = mouse_.InputRefused();
  return report;
}

bool TargetPlayer::MayPlay(int32_t code) const {
  if (!controls_.autoPlayOn || UserHoldsTheButton()) return false;
  // One move played on request may go to a game behind other windows, and may play again.
  if (controls_.playOneMove) return true;
  if (code == static_cast<int32_t>(position::kPlayAgain) && !controls_.alwaysPlayAgain) return false;
  return field_.IsGameForeground();
}

int32_t TargetPlayer::Play(int32_t code, const GameLook& look) {
  if (code == kAimShot) {
    if (look.aim.HasPoint()) PlayAimShot(look.layout, look.aim);
    return 0;
  }
  if (code == static_cast<int32_t>(position::kCornerSequence)) return PlayCornerSequence(look.layout);
  // Codes outside the region table name nothing to click.
  if (code < 0 || static_cast<size_t>(code) >= kSignatureLength) return 0;
  return mouse_.ClickOnceInRect(field_.GameWindow(), look.layout.regions[static_cast<size_t>(code)],
                                mouse_button::kPrimary, true, kRestoreDelay, 0)
             ? 1
             : 0;
}

void TargetPlayer::PlayAimShot(const RegionLayout& layout, const AimShot& aim) {
  const WindowHandle window = field_.GameWindow();
  mouse_.MoveIntoRect(window, layout.park, false, 0);
  const bool held =
      mouse_.PressAndHold(window, aim.point, mouse_button::kPrimary, aim.holdTime, true, false, kRestoreDelay);
  if (!held && !mouse_.InputRefused()) {
    // The user took the mouse: hand the cursor back, unless they hold the button somewhere, and
    // give them time.
    if (desktop_.IsWindow(window)) {
      mouse_.RestoreCursor(controls_.savedCursorPos, mouse_.WindowToScreen(window, aim.point));
    }
    mouse_.WaitPumping(kDisturbedShotPause);
  }
  aim_.RecordShot(clock_.TickCount());
}

int32_t TargetPlayer::PlayCornerSequence(const RegionLayout& layout) {
  const WindowHandle window = field_.GameWindow();
  int32_t presses = mouse_.ClickOnceInRect(window, layout.regions[position::kCornerSequence],
                                           mouse_button::kPrimary, true, kRestoreDelay, 0)
                        ? 1
                        : 0;
  if (mouse_.InputRefused()) return presses;
  mouse_.WaitPumping(kCornerStepWait);
  if (UserHoldsTheButton()) return presses;
  if (mouse_.ClickOnceInRect(window, layout.confirm, mouse_button::kPrimary, true, 0, 0)) ++presses;
  if (mouse_.InputRefused()) return presses;
  mouse_.WaitPumping(kCornerStepWait);
  if (UserHoldsTheButton()) return presses;
  mouse_.MoveIntoRect(window, layout.park, false, 0);
  return presses;
}

// Asked only between the player's own presses, so the button down is the user's: the cursor is
// theirs until they let go.
bool TargetPlayer::UserHoldsTheButton() const { return mouse_.IsPrimaryButtonDown(); }

}  // namespace zephyrin
