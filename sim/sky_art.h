#pragma once
// The pictures of the sky: thorn balls, birds, kites, paper planes and the balloons.
//
// Thorn balls are drawn with near-black spikes, outline and eyes, so every pixel of one lies
// within 10 pixels of a near-black pixel. Nothing else in the sky has a pixel whose three
// channels are all 40 or less.
#include "resources/art/canvas.h"
#include "sim/game_state.h"

namespace zephyrin {

inline constexpr int kBalloonColourCount = 6;

// Draws a thing with the board's top-left corner at `board` (canvas coordinates).
void DrawSkyObject(Canvas& canvas, const BoardObject& object, Point board);

// A balloon of the given radius hanging on its string, centred at (cx, cy).
void DrawBalloon(Canvas& canvas, double cx, double cy, double radius, int colour);
// A balloon bursting: `progress` runs from 0 (the pop) to 1 (gone).
void DrawBurst(Canvas& canvas, double cx, double cy, double radius, int colour, double progress);

}  // namespace zephyrin
