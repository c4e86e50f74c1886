#pragma once
// Carries out a target list in the game with the mouse: a click in the region of each button
// target, a three-step sequence for the corner button 15, and the press-and-hold aim shot.
//
// Where to click and shoot comes from the look the plan was made from. Whether to go on (the
// controller's flags, the settings, whether the game is still located and in front) is read live,
// target by target: the waits between targets dispatch window messages, and a handler run
// meanwhile may switch auto-play off or take the game away.
#include <cstdint>

#include "pixels/mouse_driver.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "recognition/aim_state.h"
#include "recognition/game_look.h"
#include "recognition/play_report.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The game as the target player sees it while it plays.
class PlayingField {
 public:
  virtual ~PlayingField() = default;
  virtual bool IsGameAreaLocated() const = 0;
  virtual bool IsGameForeground() const = 0;
  virtual WindowHandle GameWindow() const = 0;
};

// The controller's flags and the settings that steer the player, bound to the objects that
// own them.
struct PlayControls {
  const bool& autoPlayOn;
  const bool& playOneMove;
  const Point& savedCursorPos;  // screen coordinates
  const bool& alwaysPlayAgain;
  const int32_t& playSpeed;
};

class TargetPlayer {
 public:
  TargetPlayer(const PlayingField& field, PlayControls controls, AimState& aim, MouseDriver& mouse,
               const Desktop& desktop, const Clock& clock);
  TargetPlayer(const TargetPlayer&) = delete;
  TargetPlayer& operator=(const TargetPlayer&) = delete;

  // Plays the targets in order, in the look's regions (game-window coordinates, handed to the
  // mouse driver as they are) and at its aim, waiting PlaySpeed x 301 ms between two, and stops
  // early when auto-play is switched off, the game leaves the foreground (unless one move is
  // being played) or the next target is "Play Again" while playing again is not allowed. Nothing
  // is played when the game is not located or the user holds the primary button, and nothing more
  // (not even a move of the cursor) once the user presses it during a wait. Once the system
  // refuses an event, nothing more is sent for the rest of the list.
  PlayReport PlayTargets(const TargetList& targets, const GameLook& look);

 private:
  bool MayPlay(int32_t code) const;
  bool UserHoldsTheButton() const;
  // Each answers the clicks on the game's buttons that went down.
  int32_t Play(int32_t code, const GameLook& look);
  void PlayAimShot(const RegionLayout& layout, const AimShot& aim);
  int32_t PlayCornerSequence(const RegionLayout& layout);

  const PlayingField& field_;
  PlayControls controls_;
  AimState& aim_;
  MouseDriver& mouse_;
  const Desktop& desktop_;
  const Clock& clock_;
};

}  // namespace zephyrin
