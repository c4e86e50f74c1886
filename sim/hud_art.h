#pragma once
// The pictures of the game's bars and buttons: corner buttons, indicators, the pump with its
// ready light, and the small and wide buttons. Each element fills the rectangle its probe reads.
#include <string_view>

#include "platform/geometry.h"
#include "resources/art/canvas.h"
#include "sim/game_state.h"

namespace zephyrin {

// Corner buttons 13 (bonus bag), 14 (bell) and 15 (gift box).
void DrawCornerButton(Canvas& canvas, int position, const Rect& region);
// Indicators 16 (turbo pump), 17 (star), 18 (music), 19 (sound), 20 (wind), 21 (hearts) and
// 22 (bonus lamp), lit or not. A lit lamp drawn red or black holds more than 20 pixels of exactly
// (254, 0, 0) or (0, 0, 0); an unlit one holds none.
void DrawIndicator(Canvas& canvas, int position, const Rect& region, bool lit, LampLook look);
// The balloon pump at the bottom left, with its ready light in `light`.
void DrawPump(Canvas& canvas, const Rect& light, bool ready);
// A small button exactly filling `region`, and a wide one filling `button`.
void DrawSmallButton(Canvas& canvas, const Rect& region, std::string_view caption);
void DrawWideButton(Canvas& canvas, const Rect& button, std::string_view caption);

}  // namespace zephyrin
