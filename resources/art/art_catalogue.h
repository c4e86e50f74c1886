#pragma once
// Every picture of the program by resource number: what the resource script embeds, what the
// native Resources port serves, and what the reference game shows.
#include <span>

#include "platform/bitmap.h"

namespace zephyrin {

// The picture of a bitmap resource (24 bits per pixel); null for an unknown id.
Bitmap DrawBitmapResource(int id);
// All bitmap resource ids, ascending.
std::span<const int> BitmapResourceIds();

// All icon resource ids, ascending (their images: DrawIconResource in icons.h).
std::span<const int> IconResourceIds();

}  // namespace zephyrin
