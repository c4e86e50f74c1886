// Minutes of auto-play on the virtual clock, look after look: the screen captures the program holds
// between looks stay as many as after the first minute. (On Windows each capture costs GDI objects;
// under Wine their count reads 0, so this is where a capture kept per look shows.)
#include <gtest/gtest.h>

#include <cstdio>

#include "chrome/main_window_layout.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

TEST(CapturesHeldScenario, StayFlatLookAfterLookThroughGamesOfAutoPlay) {
  ScenarioRig rig({.gameSeed = 13, .playSpeed = 5});
  rig.Run(5000);
  ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(kSimMinute);
  ASSERT_TRUE(rig.AutoPlayOn());
  const long warm = rig.sim.windows.CapturesHeld();
  const int shotsWarm = rig.Tally().shots;
  for (int minute = 2; minute <= 12; ++minute) {
    rig.Run(kSimMinute);
    ASSERT_EQ(rig.sim.windows.CapturesHeld(), warm) << "captures held after minute " << minute;
  }
  std::printf("[ scenario ] %ld captures held after each minute; %d shots, %d games\n", warm, rig.Tally().shots,
              rig.Tally().games);
  EXPECT_TRUE(rig.AutoPlayOn());
  EXPECT_GE(rig.Tally().shots - shotsWarm, 30) << "played all along";
}

}  // namespace
}  // namespace zephyrin::testing
