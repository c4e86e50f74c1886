#pragma once
// Tells a game that answers the program's clicks from one that never gets them (a locked
// screen, a browser with higher rights than ours): the screen the program clicked on stays as it
// was, click after click.
//
// Only clicks on the game's buttons count: each one takes a live game to another screen, while
// an aim shot may leave the screen as it found it. A slow game is not taken for a deaf one: any
// look that differs from the screen clicked on answers every click before it, and the game is
// given up on only after kUnansweredClicks clicks spread over at least kUnansweredSpan ms, far
// longer than a board takes to redraw or an end screen to count up.
#include <cstdint>
#include <optional>

#include "recognition/screen_signature.h"

namespace zephyrin {

class ReactionWatch {
 public:
  static constexpr int32_t kUnansweredClicks = 10;
  static constexpr uint32_t kUnansweredSpan = 8000;

  // Forgets everything, as auto-play starts.
  void Restart() { clickedOn_.reset(); }
  // A look at the game: another screen than the one clicked on answers the clicks.
  void Saw(const ScreenSignature& screen);
  // A step clicked `clicks` of the game's buttons on this screen at tick `now`.
  void Clicked(const ScreenSignature& screen, int32_t clicks, uint32_t now);
  // Enough clicks have gone unanswered, for long enough, by tick `now`.
  bool GameIgnoresClicks(uint32_t now) const;

 private:
  struct Unanswered {
    ScreenSignature screen;
    int32_t clicks = 0;
    uint32_t since = 0;  // the tick of the first of them
  };
  std::optional<Unanswered> clickedOn_;
};

}  // namespace zephyrin
