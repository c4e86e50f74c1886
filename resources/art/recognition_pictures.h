#pragma once
// The game's recognition pictures by resource id, as an art set draws them: the primary markers
// (998, 997, 996), the secondary markers (157, 166, 167, 168, 173) and the empty board (169).
// The built-in set is what the program embeds; the alternative set is what the reference game
// shows with `--art alt`, and so what a program that learns the pictures from the screen must get.
#include <span>

#include "platform/bitmap.h"
#include "resources/art/art_set.h"

namespace zephyrin {

// Null for an id that is no recognition picture.
Bitmap DrawRecognitionPicture(int id, ArtSet set);
// The recognition picture ids, ascending.
std::span<const int> RecognitionPictureIds();

}  // namespace zephyrin
