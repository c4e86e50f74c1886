#pragma once
// How fast the program acts in the game: the pause between two play actions and the small waits
// inside one. The auto-play step and the target player both pace themselves from here.
#include <algorithm>
#include <cstdint>

namespace zephyrin {

// Milliseconds per PlaySpeed step (PlaySpeed 1 is the fastest, 10 the slowest).
inline constexpr uint32_t kStepUnit = 301;
// After a click or a shot, before the cursor goes back.
inline constexpr uint32_t kRestoreDelay = 20;
// Between the clicks of the corner button's three-step sequence.
inline constexpr uint32_t kCornerStepWait = 100;
// After a shot the user disturbed, before playing on.
inline constexpr uint32_t kDisturbedShotPause = 3000;

// The pause between two play actions, and between two auto-play steps, for a PlaySpeed.
constexpr uint32_t StepInterval(int32_t playSpeed) { return static_cast<uint32_t>(std::max(playSpeed, 0)) * kStepUnit; }

}  // namespace zephyrin
