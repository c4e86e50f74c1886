#pragma once
// The reference game's anchor button: a yellow button in an orange frame with a dark caption.
// Its left edge is the primary marker (998, 997, 996), one marker per look of the button, so
// the game draws the button with this function and the marker pictures are cut from it.
//
// With the marker's found point M (the centre of the marker picture), the button covers x
// M.x - 3 .. M.x + 152 and y M.y - 12 .. M.y + 15. Its orange frame, two or three pixels wide,
// runs all round (so frame pixels lie both above and below the marker's rows), its caption is
// centred on it, and its corners show the backdrop colour. The built-in set rounds the corners,
// lights the face from the top and captions it in dark grey; the alternative set cuts the
// corners off, darkens the face's top, swaps the frame widths of the looks and captions in black.
#include <string_view>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "resources/art/art_set.h"
#include "resources/art/canvas.h"

namespace zephyrin {

inline constexpr int kGameButtonWidth = 156;
inline constexpr int kGameButtonHeight = 28;
// Offset of the button's top-left corner from the marker's found point.
inline constexpr Point kGameButtonFromMarker{-3, -12};
// The game screen's colour around the button (its corners are blended into it).
inline constexpr Colour kGameButtonBackdrop = Rgb(28, 64, 138);
inline constexpr Colour kGameButtonFrame = Rgb(255, 150, 0);
inline constexpr Colour kGameButtonCaption = Rgb(33, 33, 33);

// Draws the look of `markerId` (998, 997 or 996; anything else draws nothing) with the
// marker's found point at `marker`. The caption is dark pixel text, two pixels per font cell.
void DrawGameButton(Canvas& canvas, Point marker, int markerId, std::string_view caption, ArtSet set);

// The primary marker picture `markerId` (998: 7x23, 997: 6x25, 996: 7x25); null for other ids.
Bitmap DrawPrimaryMarker(int markerId, ArtSet set);

}  // namespace zephyrin
