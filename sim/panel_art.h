#pragma once
// The panels that cover the sky: popups, the gift's confirmation, the end screens' panel, the
// round's banner and the start screen's card.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "resources/art/canvas.h"

namespace zephyrin {

inline constexpr int kPopupMessageCount = 6;

// A popup whose small button fills `button`.
void DrawPopup(Canvas& canvas, const Rect& button, int message);
void DrawGiftConfirmation(Canvas& canvas);
// The end screens' panel with its title, the small green score field with its label, and the
// same number large at `numberTop`; the caller draws the field's digits and the buttons.
void DrawEndPanel(Canvas& canvas, std::string_view title, std::string_view label, const Rect& field,
                  int64_t number, int numberTop);
void DrawGhostButton(Canvas& canvas, const Rect& button, std::string_view caption);
void DrawRoundBanner(Canvas& canvas, int round, int rounds);
void DrawStartCard(Canvas& canvas);

// A number with thin spaces between thousands: 12345678 -> "12 345 678".
std::string GroupedNumber(int64_t number);

}  // namespace zephyrin
