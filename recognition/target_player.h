#pragma once
// Carries out a target list in the game with the mouse: a click in the region of each button
// target, a three-step sequence for the corner button 15, and the press-and-hold aim shot.
//
// Everything the player reads (the game reader's regions and aim point, the controller's flags,
// the settings) is read live, target by target: the waits between targets dispatch window
// messages, and a handler run meanwhile may switch auto-play off or move the game.
#include <cstdint>

#include "pixels/mouse_driver.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "recognition/aim_state.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The game as the target player sees it, in game-window coordinates. Rectangles are handed to
// the mouse driver as they are.
class PlayingField {
 public:
  virtual ~PlayingField() = default;
  virtual bool IsGameAreaLocated() const = 0;
  virtual bool IsGameForeground() const = 0;
  virtual WindowHandle GameWindow() const = 0;
  // The region table's entry for a signature position, 0 to 24.
  virtual Rect Region(int32_t position) const = 0;
  // Where the cursor rests after a shot or a corner sequence.
  virtual Rect ParkRect() const = 0;
  // The confirming button of the corner sequence.
  virtual Rect ConfirmRect() const = 0;
  // Where the aim shot presses; (-1, -1) when there is none.
  virtual Point AimPoint() const = 0;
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

  // Plays the targets in order, waiting PlaySpeed x 301 ms between two, and stops early when
  // auto-play is switched off, the game leaves the foreground (unless one move is being
  // played) or the next target is "Play Again" while playing again is not allowed. Nothing is
  // played when the game is not located or the user holds the primary button. Always true.
  bool PlayTargets(const TargetList& targets);

 private:
  bool MayPlay(int32_t code) const;
  void Play(int32_t code);
  void PlayAimShot();
  void PlayCornerSequence();

  const PlayingField& field_;
  PlayControls controls_;
  AimState& aim_;
  MouseDriver& mouse_;
  const Desktop& desktop_;
  const Clock& clock_;
};

}  // namespace zephyrin
