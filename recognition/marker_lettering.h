#pragma once
// The game's lettering in its marker pictures: a letter's stroke on a field of its own colour.
#include "platform/bitmap.h"

namespace zephyrin {

// The anchor's letters: light yellow on dark green.
bool LooksLikeAnchorLetter(const Bitmap& picture);
// The small letters: pale on green, or the stroke and the field in grey.
bool LooksLikeSmallLetter(const Bitmap& picture);
// A letter whose stroke is grey: the channels of its colour alike, within a few steps.
bool IsGrey(const Bitmap& picture);

}  // namespace zephyrin
