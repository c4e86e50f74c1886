#pragma once
// What the game shows at a moment, in window coordinates: the facts the assistant's readings
// are checked against.
#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "sim/anchor_marker.h"
#include "sim/game_state.h"

namespace zephyrin {

struct GroundTruth {
  std::string view;       // see ViewName
  std::string signature;  // 25 characters, see IntendedSignature
  Point anchor;           // window coordinates
  AnchorMarker marker;    // the picture that fixes the anchor, its found point in window coordinates
  // One rectangle per signature position (inclusive), as the assistant places them; region 11
  // is the button its search finds where that is how 11 reads. 23 and 24 are (0, 10, 0, 10).
  std::array<Rect, 25> regions{};
  Rect board;            // inclusive, 560 x 281
  Rect park;             // exclusive
  Rect confirm;          // exclusive
  Rect finalScoreField;  // inclusive
  Rect roundScoreField;  // inclusive

  int64_t shownScore = 0;  // the number on the end screen showing
  int64_t roundTokens = 0;
  int64_t gameTokens = 0;
  int gameNumber = 0;
  int gamesCompleted = 0;
  int roundsCompleted = 0;
  int shotsTaken = 0;
};

GroundTruth TruthOf(const GameState& state, Point frameOrigin);

}  // namespace zephyrin
