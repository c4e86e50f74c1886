#pragma once
// How a game begins: its seed, its pace, the screen it opens on and the art it is drawn in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/art/art_set.h"
#include "sim/game_rules.h"

namespace zephyrin {

enum class StartKind {
  kStart,
  kBoard,
  kBoardEmpty,
  kPopup,
  kCorner,
  kRoundEnd,
  kGameOver,
  kGameOverDisplaced
};

// Ordinary boards always leave a safe spot; crowded ones add thorn balls along the aim band that
// may leave none, and fly off one at a time until the board is an ordinary one again. Empty ones
// show the empty sky every round: nothing to keep away from, so the aim has the same point every
// round and holds its longest there.
enum class Boards { kOrdinary, kCrowded, kEmpty };
std::optional<Boards> ParseBoards(std::string_view text);

struct StartScreen {
  StartKind kind = StartKind::kStart;
  int64_t number = 0;  // the popup's or corner's position, or the tokens an end screen shows
};

// "start", "board", "board-empty", "popup-N" (N: 1, 2, 3, 5 .. 10), "corner-N" (13, 14, 15),
// "roundend-N", "gameover-N", "gameover-displaced-N" (N: 0 .. 99999999 tokens).
std::optional<StartScreen> ParseStartScreen(std::string_view text);
std::string StartScreenName(const StartScreen& start);

struct GameSetup {
  uint64_t seed = 1;
  Pace pace = Pace::kHuman;
  StartScreen start;
  // Numbers the next end screens show instead of the tokens won, in order.
  std::vector<int64_t> scoreOverrides;
  ArtSet art = ArtSet::kBuiltin;
  Boards boards = Boards::kOrdinary;
  // The window logs the mouse as received and the game never hears of it: a game that does not
  // react to any click.
  bool ignorePresses = false;
};

}  // namespace zephyrin
