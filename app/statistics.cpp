/*
 * Turns a stream of looks into running totals: an end screen counts on the first look that shows
 * it, and its flag then stays down until both are armed again. The totals and flags live in the
 * caller's Statistics, so successive looks must be given the same object.
 */
#include "app/statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "chrome/status_fields.h"

namespace zephyrin {
namespace {

// The total only grows; it stops at the largest figure rather than wrapping.
int32_t SaturatingAdd(int32_t total, int32_t value) {
  // The sum is formed in 64 bits because signed 32-bit overflow is undefined: 2147483000 + 1000 is
  // cut to 2147483647.
  const int64_t sum = static_cast<int64_t>(total) + value;
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void Write(MainWindowView& status, StatusField field, int32_t value) {
  status.SetStatusText(field, StatisticsText(field, value), true);
}

void Take(Statistics& statistics, int32_t reading) {
  // A reading of -1 becomes 0 and leaves both figures as they were.
  const int32_t value = std::max(reading, 0);
  statistics.BestScore = std::max(statistics.BestScore, value);
  statistics.TokensTotal = SaturatingAdd(statistics.TokensTotal, value);
}

}  // namespace

std::string StatisticsText(StatusField field, int32_t value) {
  const char* label = field == StatusGames ? "Games: " : field == StatusBest ? "Best: " : "Tokens: ";
  return label + std::to_string(value);
}

void UpdateStatistics(Statistics& statistics, const ScreenSignature& signature, GameReader& game,
                      MainWindowView& status) {
  if (IsGameOverScreen(signature)) {
    if (!statistics.GameOverArmed) return;
    // Disarmed before the number is read, so an unreadable score is not tried again on the next
    // look.
    statistics.GameOverArmed = false;
    if (!game.AnchorInLeftThird()) statistics.GamesPlayed = SaturatingAdd(statistics.GamesPlayed, 1);
    Take(statistics, game.ReadFinalScore());
    Write(status, StatusGames, statistics.GamesPlayed);
    Write(status, StatusBest, statistics.BestScore);
    Write(status, StatusTokens, statistics.TokensTotal);
  } else if (IsSeen(signature, position::kRoundEnd)) {
    if (!statistics.RoundEndArmed) return;
    statistics.RoundEndArmed = false;
    Take(statistics, game.ReadRoundScore());
    Write(status, StatusTokens, statistics.TokensTotal);
    Write(status, StatusBest, statistics.BestScore);
  } else if (game.IsGameForeground()) {
    // A look at a game that is not located also shows neither end screen; requiring the foreground
    // keeps such a gap from arming the same screen twice.
    statistics.GameOverArmed = true;
    statistics.RoundEndArmed = true;
  }
}

}  // namespace zephyrin
