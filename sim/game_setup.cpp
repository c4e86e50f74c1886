/*
 * Turns the texts that choose a game's opening screen and boards into typed values, and a screen
 * back into its text. Fixed names are compared whole; names with a number go through one shared
 * helper, after which each kind applies its own range. Text that fits no form gives nullopt, never
 * a default.
 */
#include "sim/game_setup.h"

#include <algorithm>
#include <charconv>

#include "sim/game_layout.h"

namespace zephyrin {
namespace {

constexpr int64_t kMaxShownNumber = 99'999'999;  // eight digits fill the score field

// The whole rest of the text must be a number: "popup-5x" stops at the x and fails the end test.
// At most eight characters are taken, so the value can't overflow. A minus sign parses, hence the
// test for negative values. Leading zeros pass: "corner-013" gives 13.
std::optional<int64_t> NumberAfter(std::string_view text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = text.substr(prefix.size());
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<StartScreen> ParseStartScreen(std::string_view text) {
  if (text == "start") return StartScreen{StartKind::kStart, 0};
  if (text == "board") return StartScreen{StartKind::kBoard, 0};
  if (text == "board-empty") return StartScreen{StartKind::kBoardEmpty, 0};
  if (const auto n = NumberAfter(text, "popup-")) {
    const auto& popups = layout::kPopupPositions;
    // Position 4 is missing from the list, being the "Next Round" button, so "popup-4" is refused.
    if (std::find(popups.begin(), popups.end(), *n) == popups.end()) return std::nullopt;
    return StartScreen{StartKind::kPopup, *n};
  }
  if (const auto n = NumberAfter(text, "corner-")) {
    if (*n < 13 || *n > 15) return std::nullopt;
    return StartScreen{StartKind::kCorner, *n};
  }
  if (const auto n = NumberAfter(text, "roundend-"); n && *n <= kMaxShownNumber)
    return StartScreen{StartKind::kRoundEnd, *n};
  // The order of the two game-over tests is free: after "gameover-", "gameover-displaced-50"
  // leaves "displaced-50", which is no number.
  if (const auto n = NumberAfter(text, "gameover-displaced-"); n && *n <= kMaxShownNumber)
    return StartScreen{StartKind::kGameOverDisplaced, *n};
  if (const auto n = NumberAfter(text, "gameover-"); n && *n <= kMaxShownNumber)
    return StartScreen{StartKind::kGameOver, *n};
  return std::nullopt;
}

std::optional<Boards> ParseBoards(std::string_view text) {
  if (text == "ordinary") return Boards::kOrdinary;
  if (text == "crowded") return Boards::kCrowded;
  if (text == "empty") return Boards::kEmpty;
  return std::nullopt;
}

std::string StartScreenName(const StartScreen& start) {
  const std::string n = std::to_string(start.number);
  switch (start.kind) {
    case StartKind::kStart: return "start";
    case StartKind::kBoard: return "board";
    case StartKind::kBoardEmpty: return "board-empty";
    case StartKind::kPopup: return "popup-" + n;
    case StartKind::kCorner: return "corner-" + n;
    case StartKind::kRoundEnd: return "roundend-" + n;
    case StartKind::kGameOver: return "gameover-" + n;
    case StartKind::kGameOverDisplaced: return "gameover-displaced-" + n;
  }
  return "start";
}

}  // namespace zephyrin
