#pragma once
// The main window's own pictures at the window's scale: the embedded resource at 96 dpi, drawn
// afresh at any other (the art is code, so it is as crisp at 150 % as at 100 %).
#include <cstdint>

#include "toolkit/gdi.h"

namespace zephyrin {

// False (and `into` empty) when the picture cannot be had.
bool LoadScaledPicture(CBitmap& into, int resourceId, int32_t dpi);

}  // namespace zephyrin
