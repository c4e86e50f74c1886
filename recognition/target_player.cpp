#include "recognition/target_player.h"

#include "recognition/play_timings.h"

namespace zephyrin {
TargetPlayer::TargetPlayer(const PlayingField& field, PlayControls controls, AimState& aim, MouseDriver& mouse,
                           const Desktop& desktop, const Clock& clock)
    : field_(field), controls_(controls), aim_(aim), mouse_(mouse), desktop_(desktop), clock_(clock) {}

bool TargetPlayer::PlayTargets(const TargetList& targets, const GameLook& look) {
  if (!field_.IsGameAreaLocated() || UserHoldsTheButton()) return true;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!MayPlay(targets[i])) break;
    Play(targets[i], look);
    if (i + 1 < targets.size()) {
      mouse_.WaitPumping(StepInterval(controls_.playSpeed));
    }
  }
  return true;
}

bool TargetPlayer::MayPlay(int32_t code) const {
  if (!controls_.autoPlayOn || UserHoldsTheButton()) return false;
  // One move played on request may go to a game behind other windows, and may play again.
  if (controls_.playOneMove) return true;
  if (code == static_cast<int32_t>(position::kPlayAgain) && !controls_.alwaysPlayAgain) return false;
  return field_.IsGameForeground();
}

void TargetPlayer::Play(int32_t code, const GameLook& look) {
  if (code == kAimShot) {
    if (look.aim.HasPoint()) PlayAimShot(look.layout, look.aim);
  } else if (code == static_cast<int32_t>(position::kCornerSequence)) {
    PlayCornerSequence(look.layout);
  } else if (code >= 0 && static_cast<size_t>(code) < kSignatureLength) {
    mouse_.ClickOnceInRect(field_.GameWindow(), look.layout.regions[static_cast<size_t>(code)], mouse_button::kPrimary,
                           true, kRestoreDelay, 0);
  }
  // Codes outside the region table name nothing to click.
}

void TargetPlayer::PlayAimShot(const RegionLayout& layout, const AimShot& aim) {
  const WindowHandle window = field_.GameWindow();
  mouse_.MoveIntoRect(window, layout.park, false, 0);
  const bool held =
      mouse_.PressAndHold(window, aim.point, mouse_button::kPrimary, aim.holdTime, true, false, kRestoreDelay);
  if (!held) {
    // The user took the mouse: hand the cursor back and give them time.
    if (desktop_.IsWindow(window)) mouse_.MoveCursorTo(controls_.savedCursorPos);
    mouse_.WaitPumping(kDisturbedShotPause);
  }
  aim_.RecordShot(clock_.TickCount());
}

void TargetPlayer::PlayCornerSequence(const RegionLayout& layout) {
  const WindowHandle window = field_.GameWindow();
  mouse_.ClickOnceInRect(window, layout.regions[position::kCornerSequence], mouse_button::kPrimary, true,
                         kRestoreDelay, 0);
  mouse_.WaitPumping(kCornerStepWait);
  if (UserHoldsTheButton()) return;
  mouse_.ClickOnceInRect(window, layout.confirm, mouse_button::kPrimary, true, 0, 0);
  mouse_.WaitPumping(kCornerStepWait);
  if (UserHoldsTheButton()) return;
  mouse_.MoveIntoRect(window, layout.park, false, 0);
}

// Asked only between the player's own presses, so the button down is the user's: the cursor is
// theirs until they let go.
bool TargetPlayer::UserHoldsTheButton() const { return mouse_.IsPrimaryButtonDown(); }

}  // namespace zephyrin
