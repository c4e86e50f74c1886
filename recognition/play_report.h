#pragma once
// What playing one target list did in the game.
#include <cstdint>

namespace zephyrin {

struct PlayReport {
  // Clicks on the game's buttons that went down (the aim shot is not one).
  int32_t buttonPresses = 0;
  // The system refused an event: nothing more was sent.
  bool inputRefused = false;
};

}  // namespace zephyrin
