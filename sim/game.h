#pragma once
// The balloon game itself: screens, rounds, shots and tokens, driven by input and by time.
//
// Time is the caller's clock in milliseconds (virtual in the simulated desktop, real in the
// window program); it must not run backwards. The game moves lazily: every call first plays
// whatever animations have ended up to the given time. Points are frame coordinates.
//
//   start --click Start--> intro --> board (3 shots) --> round end --click Next Round--> intro ...
//   ... after the last round: game over --click Play Again--> intro of a new game
// On the board a press inflates a balloon at that point until the release (it floats away and
// wins tokens) or until it touches a thorn ball (it pops). Popups come now and then and wait for
// their button; corner buttons give bonuses, the gift box after a confirmation.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "sim/game_log.h"
#include "sim/game_random.h"
#include "sim/game_rules.h"
#include "sim/game_setup.h"
#include "sim/game_state.h"

namespace zephyrin {

class Game {
 public:
  Game(const GameSetup& setup, GameLog& log, uint64_t now = 0);

  void AdvanceTo(uint64_t now);
  // The primary button went down or up, or the cursor moved, at a frame point.
  void Press(Point frame, uint64_t now);
  void Release(Point frame, uint64_t now);
  void Hover(Point frame, uint64_t now);

  const GameState& State() const { return state_; }
  const GameRules& Rules() const { return rules_; }
  uint64_t Now() const { return now_; }
  // Changes whenever the state does (not with the mere passing of time).
  uint64_t Revision() const { return revision_; }
  // The next moment the game changes by itself; none while it waits for input.
  std::optional<uint64_t> NextDeadline() const;
  // True while the picture moves with time: a balloon growing, floating away or bursting.
  bool Animating() const;
  // The balloon's radius at a moment of its growth (its final radius once released).
  double BalloonRadius(uint64_t t) const;

 private:
  enum class Element {
    kNone,
    kStartButton,
    kNextRound,
    kPlayAgain,
    kPopupButton,
    kOpenGift,
    kCloseGift,
    kBag,
    kBell,
    kGift,
    kSky
  };

  Element HitTest(Point frame) const;
  void Activate(Element element);
  void Fire(uint64_t deadline);
  void Changed();

  void Begin(const StartScreen& start);
  void NewGame();
  void StartRound(int number);
  void SetUpGame();
  void SetUpRound(int number);
  void Enter(Screen screen);
  void AfterShot();
  void EndRound();
  void SkyChanged();
  void ThinCrowd();
  double SafeRoom() const;
  void StartInflating(Point frame);
  void ReleaseBalloon();
  void BurstBalloon(ShotResult result);
  int64_t Shown(int64_t earned);
  double InflateRate() const;
  static std::string ElementName(Element element);

  const GameSetup setup_;
  const GameRules rules_;
  GameLog& log_;
  GameRandom random_;
  GameState state_;
  uint64_t now_ = 0;
  uint64_t revision_ = 0;
  size_t overridesUsed_ = 0;
  Element pressed_ = Element::kNone;
  std::string loggedView_;
  std::string loggedSignature_;
};

}  // namespace zephyrin
