#pragma once
// The plates of lettering under the board. Each carries one letter whose crop is a marker picture
// of the game (a capital at the anchor, a small letter 98 pixels right of it and 4 above): the
// letter is drawn whole in the marker's stroke and then its crop is laid over it pixel for pixel,
// so the assistant's exact search finds it; the other letters are in the pixel font.
//
//   marker   built-in                   alt
//   157      CALM SKY / CROSSWIND!      STILL AIR / STRONG WIND!   (board; the second in a crosswind)
//   166      NICE FLYING!               WELL FLOWN!                (game over)
//   173      get set                    take off                   (round intro)
//   167      well played                well done                  (round end)
//   168      round ended (grey)         next time (grey)           (round end after a round of 0)
#include "resources/art/art_set.h"
#include "resources/art/canvas.h"
#include "sim/anchor_marker.h"

namespace zephyrin {

// The plate of a lettering marker (157, 166, 167, 168, 173) with the marker's centre at its found
// point; nothing for other pictures.
void DrawMarkerPlate(Canvas& canvas, ArtSet set, const AnchorMarker& marker, bool windy);

}  // namespace zephyrin
