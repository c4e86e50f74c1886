#pragma once
// The whole letters of the game's lettering whose crops are the secondary markers: a capital at
// the anchor (157, 166) and a small letter right of it (167, 173; 168 is 167 in grey).
//
//   built-in   157 C, 166 N, 167 d, 173 t
//   alt        157 S, 166 W, 167 e, 173 k
#include "resources/art/art_set.h"
#include "resources/art/shape.h"

namespace zephyrin {

struct Letter {
  Shape shape;
  int baseline = 0;  // rows from the marker picture's top to the letter's baseline
  int advance = 0;   // columns from the marker picture's left to where the next letter may start
};

// The letter of `markerId` with the marker picture's top-left corner at `o`; it reaches beyond
// the picture. An empty shape for an id that is no letter marker.
Letter WholeLetter(int markerId, ArtSet set, PointF o);

}  // namespace zephyrin
