#pragma once
// The things in the sky of a round, and the distances that decide a shot.
#include <vector>

#include "sim/game_random.h"
#include "sim/game_state.h"

namespace zephyrin {

inline constexpr double kBoardWidthF = 560.0;
inline constexpr double kBoardHeightF = 281.0;

// A fresh sky for a round. Whatever the draw, some point of the lower band of the board stays
// clear: far enough from every thorn ball for the round's wind, and away from the harmless things.
std::vector<BoardObject> PlaceSkyObjects(GameRandom& random, bool windy);

// How far a balloon centred at `at` may grow before it touches a thorn ball's spikes; a large
// value when there is none.
double ThornClearance(const std::vector<BoardObject>& objects, BoardPoint at);
// The same for the harmless things.
double ThingClearance(const std::vector<BoardObject>& objects, BoardPoint at);

// The band of the sky's lower part that shots are aimed into: x 10 to 550, y 160 to 260.
// The largest thorn clearance of its points, on a 2-pixel lattice.
double AimBandRoom(const std::vector<BoardObject>& objects);

// Extra thorn balls spread along the aim band, none closer to the others than things may be.
std::vector<BoardObject> PlaceCrowd(GameRandom& random, const std::vector<BoardObject>& sky);

// Whether a point of the lower band keeps `thornDistance` from the thorn balls and
// `thingDistance` from the other things.
bool HasClearSpot(const std::vector<BoardObject>& objects, double thornDistance, double thingDistance);

}  // namespace zephyrin
