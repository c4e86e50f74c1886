#pragma once
// What the aim computation keeps from one look at the board to the next, one copy for the
// program. The application owns it; the signature builder advances it, the target player records
// every shot in it, and the planner and the board preview read the hold time and the board point.
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace zephyrin {

struct AimState {
  static constexpr int32_t kFullClearance = 95;
  static constexpr int32_t kNearDistanceLimit = 120;

  // `startTick`: the tick count at program start, which counts as the time of the last shot.
  explicit AimState(uint32_t startTick) : lastShotTime(startTick) {}

  // An aim shot was made: plain objects must keep their full distance again, and the clock that
  // relaxes it restarts.
  void RecordShot(uint32_t nowTick) {
    lastShotTime = nowTick;
    clearanceLimit = kFullClearance;
  }

  // The board is read with another picture from now on: a candidate found with the old one is
  // not confirmed, and no shot is due until a new one is.
  void ForgetCandidate() {
    previousBest = 0.0f;
    previousCandidate = {-1, -1};
    previousDistances.clear();
    aimHoldTime = 0;
  }

  // Least distance from an aim point to the nearest plain object; relaxed to 50 and 25 while
  // no shot is made.
  int32_t clearanceLimit = kFullClearance;
  // Least distance from a new candidate to the nearest dark-edged object.
  int32_t distanceLimit = kNearDistanceLimit;
  uint32_t lastShotTime;

  // The last look that found a candidate: the candidate (board coordinates), its distance to
  // the nearest dark-edged object, and the distances of every dark-edged sample to it.
  float previousBest = 0.0f;
  Point previousCandidate{-1, -1};
  std::vector<float> previousDistances;

  // How long the aim shot presses (milliseconds, 0 to 1500; 0 when no shot is due).
  int32_t aimHoldTime = 0;
  // The last confirmed point, in board coordinates.
  Point aimBoardPoint{0, 0};
};

}  // namespace zephyrin
