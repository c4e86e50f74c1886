#pragma once
// The game's ground-truth log: one JSON object per line, every line with the time "t" in
// milliseconds of the game's clock and the "event":
//   page    the zoom (percent) the page is drawn at, and the dpi of the display it is drawn for
//   screen  a new view, with its name and the 25-character signature it is meant to read as
//   mouse   input received: "kind" down, up or move, the window point, the "button", and for an
//           up the milliseconds "held" since its down
//   key     a key received: "vk" and "down"
//   click   a button of the game activated ("element")
//   sky     the board's things as shown, and at every change: thorn balls, other things, the
//           largest clearance from thorn balls in the aim band ("room"), and whether that leaves
//           a safe spot for a balloon pumped for the rules' safe hold (in a crosswind: beyond
//           the wind's reach)
//   shot    a balloon's end: where (page point, the window point at 100 %), how long it was held,
//           radius, result, tokens
//   round   a round finished, with the tokens it won
//   gameover  a game finished: the tokens shown, those won, whether "Play Again" was displaced,
//           and the number of games completed so far
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "sim/game_state.h"

namespace zephyrin {

class GameLog {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit GameLog(Sink sink = {}) : sink_(std::move(sink)) {}

  // Where the game's frame lies in the window, so game points are logged as window points.
  void SetFrameOrigin(Point origin) { origin_ = origin; }

  void Page(uint64_t t, int32_t zoom, int32_t dpi);
  void Screen(uint64_t t, std::string_view view, std::string_view signature);
  void Mouse(uint64_t t, std::string_view kind, Point window, std::string_view button, int64_t held = -1);
  void Key(uint64_t t, uint16_t virtualKey, bool down);
  void Click(uint64_t t, std::string_view element);
  void Sky(uint64_t t, int thorns, int things, double room, bool safe);
  void Shot(uint64_t t, Point frame, uint64_t held, double radius, ShotResult result, int64_t tokens);
  void Round(uint64_t t, int game, int round, int64_t tokens, int64_t shown);
  void GameOver(uint64_t t, int game, int64_t shown, int64_t won, bool displaced, int gamesCompleted);

 private:
  void Write(const std::string& line) const {
    if (sink_) sink_(line);
  }

  Sink sink_;
  Point origin_{};
};

std::string_view ShotResultName(ShotResult result);

}  // namespace zephyrin
