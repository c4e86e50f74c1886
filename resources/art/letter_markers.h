#pragma once
// The secondary markers: small crops of the game's lettering. 157 and 166 (13x12) are light
// yellow strokes on dark green, with a shadow; 167 and 173 (12x11) pale strokes on green, and 168
// the stroke of 167 in grey (the same picture turned to grey, pixel by pixel). The two art sets
// crop other letters (see letter_shapes.h) in other greens and yellows.
#include "platform/bitmap.h"
#include "resources/art/art_set.h"

namespace zephyrin {

// Null for any other id.
Bitmap DrawLetterMarker(int id, ArtSet set);

}  // namespace zephyrin
