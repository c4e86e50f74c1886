// The game in a browser on a display at 150 %: drawn at that scale it matches none of the pictures,
// and the assistant says what to do and leaves the mouse alone; drawn at 100 % it is played as ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "chrome/main_window_layout.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

constexpr int32_t kDisplayDpi = 144;

// The program's input from record `from` of the input log on: mouse and key events, cursor moves.
std::vector<SimInputRecord> ProgramInput(const ScenarioRig& rig, size_t from = 0) {
  std::vector<SimInputRecord> sent;
  const std::vector<SimInputRecord>& log = rig.sim.input.Log();
  std::copy_if(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), std::back_inserter(sent),
               [](const SimInputRecord& r) { return r.source == SimInputSource::Program; });
  return sent;
}

bool Logged(ScenarioRig& rig, const std::string& part) {
  const std::vector<std::string>& lines = rig.Game()->LogLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(DisplayScaleScenario, AGameDrawnAtTheDisplaysScaleIsNamedSoAndNeverTouched) {
  // Learning on, as the product runs: a page drawn at another scale cannot be learned either.
  ScenarioRig rig({.learning = true, .scale = {.dpi = kDisplayDpi}});
  ASSERT_TRUE(Logged(rig, "\"event\":\"page\",\"zoom\":150,\"dpi\":144"));
  rig.Run(5000);
  EXPECT_EQ(rig.Message(), "Set scale to 100%");
  // A new window's browser zoom reset (Ctrl+0) is all that was sent: it cannot undo the display's scale.
  for (const SimInputRecord& sent : ProgramInput(rig)) EXPECT_EQ(sent.kind, SimInputRecord::Kind::Key);

  // AutoPlay, pressed once a minute, finds no game to play.
  const size_t from = rig.sim.input.Log().size();
  for (SimTime minute = 1; minute <= 5; ++minute) {
    rig.PressButton(kAutoPlayButtonId);
    rig.Run(kSimMinute);
    EXPECT_FALSE(rig.AutoPlayOn()) << "minute " << minute;
    EXPECT_EQ(rig.Message(), "Set scale to 100%") << "minute " << minute;
  }
  EXPECT_FALSE(rig.assistant->screen.IsGameAreaLocated());
  EXPECT_EQ(ProgramInput(rig, from).size(), 0u) << "no input at all while the game is not found";
  EXPECT_FALSE(Logged(rig, "\"kind\":\"down\""));
  EXPECT_EQ(rig.assistant->statistics.GamesPlayed, 0);
}

TEST(DisplayScaleScenario, AGameDrawnAt100PercentOnAScaledDisplayIsPlayedAsEver) {
  ScenarioRig rig({.alwaysPlayAgain = false, .scale = {.dpi = kDisplayDpi, .fixedZoom = 100}});
  ASSERT_TRUE(Logged(rig, "\"event\":\"page\",\"zoom\":100,\"dpi\":144"));
  rig.Run(5000);
  ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
  EXPECT_EQ(rig.Message(), "Monitoring game...");
  // Without "Play Again" auto-play ends with the first game.
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.AutoPlayOn(); }, 30 * kSimMinute));
  EXPECT_EQ(rig.Tally().games, 1);
  EXPECT_GT(rig.Tally().shots, 0);
  EXPECT_EQ(rig.assistant->statistics.GamesPlayed, rig.Tally().games);
  EXPECT_EQ(rig.assistant->statistics.TokensTotal, rig.Tally().tokens);
  EXPECT_EQ(rig.StrayPresses(), std::vector<std::string>{});
  EXPECT_EQ(rig.PressesOutsideTheGame(), 0);
}

}  // namespace
}  // namespace zephyrin::testing
