#pragma once
// What the positions of the screen signature show, and how the rules of the program use them.
// Every rule that reads a position names it from here.
//
//   0         the button at the anchor (the start screen)
//   1..3, 5..10  the small buttons of the popups (one picture at nine places)
//   4         the round-end screen's button; the round's score is read under it
//   11        "Play Again" on the game-over screen; a game is counted and its score read
//   12        the board is ready for a shot
//   13        corner button, pressed only while indicator 16 or 22 shows
//   14        corner button
//   15        corner button played as a three-step sequence
//   16        indicator: the aim's hold factor; lets 13 be pressed
//   17..19, 21  indicators no rule reads
//   20        indicator: the aim's distance limit
//   22        indicator, also read by its colours; lets 13 be pressed
//   23, 24    never probed; 24 is also the target code of the aim shot
#include <cstddef>
#include <cstdint>

namespace zephyrin {

inline constexpr size_t kSignatureLength = 25;
inline constexpr size_t kProbedPositions = 23;  // 0 .. 22

namespace position {
inline constexpr size_t kStartButton = 0;
inline constexpr size_t kRoundEnd = 4;
inline constexpr size_t kPlayAgain = 11;
// 0 .. 11 are buttons, pressed in this order of preference.
inline constexpr size_t kLastPlainButton = 11;
inline constexpr size_t kBoardReady = 12;
inline constexpr size_t kGatedCornerButton = 13;
inline constexpr size_t kCornerButton = 14;
inline constexpr size_t kCornerSequence = 15;
inline constexpr size_t kHoldFactorIndicator = 16;
inline constexpr size_t kDistanceIndicator = 20;
inline constexpr size_t kColourIndicator = 22;
}  // namespace position

// Target codes: 0 to 22 click inside that position's region (15 as its three-step sequence),
// kAimShot presses and holds at the aim point.
inline constexpr int32_t kAimShot = 24;

}  // namespace zephyrin
