#pragma once
// The plates of lettering under the board. Each carries one letter whose crop is a marker picture
// of the game (a capital C or N at the anchor, a small d or t 98 pixels right of it): the letter is
// drawn whole in the marker's stroke and then its crop is laid over it pixel for pixel, so the
// assistant's exact search finds it; the other letters are in the pixel font.
#include <string_view>

#include "platform/geometry.h"
#include "resources/art/canvas.h"

namespace zephyrin {

// A capital (157: C, 166: N) with the marker's centre at `marker`, followed by `rest`.
void DrawCapitalPlate(Canvas& canvas, int markerId, Point marker, std::string_view rest);
// A small letter (167: d, 168: the same in grey, 173: t) with the marker's centre at `marker`,
// between `before` and `after`.
void DrawSmallPlate(Canvas& canvas, int markerId, Point marker, std::string_view before,
                    std::string_view after);

}  // namespace zephyrin
