// The assistant against the reference game on a desktop whose system refuses the program's input,
// or takes it and lets no window hear of it: auto-play stops and says so, and presses nothing more.
#include <gtest/gtest.h>

#include "app/reaction_watch.h"
#include "chrome/main_window_layout.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

int ProgramPressesSince(const ScenarioRig& rig, SimTime since) {
  int presses = 0;
  for (const SimInputRecord& record : rig.sim.input.Log()) {
    if (record.time >= since && record.source == SimInputSource::Program &&
        record.kind == SimInputRecord::Kind::Mouse &&
        (record.mouse.flags & (mouse_flags::kLeftDown | mouse_flags::kRightDown | mouse_flags::kMiddleDown))) {
      ++presses;
    }
  }
  return presses;
}

bool ProgramMouseSince(const ScenarioRig& rig, SimTime since) {
  for (const SimInputRecord& record : rig.sim.input.Log()) {
    if (record.time >= since && record.source == SimInputSource::Program && record.kind != SimInputRecord::Kind::Key)
      return true;
  }
  return false;
}

TEST(LostClicksScenario, InputRefusedOrNeverHeardStopsAutoPlayAndNothingMoreIsPressed) {
  for (const SimProgramInput fate : {SimProgramInput::Refused, SimProgramInput::Dropped}) {
    const bool refused = fate == SimProgramInput::Refused;
    SCOPED_TRACE(refused ? "refused" : "dropped");
    ScenarioRig rig;
    rig.Run(5000);
    ASSERT_TRUE(rig.assistant->screen.IsGameAreaLocated());
    rig.PressButton(kAutoPlayButtonId);
    rig.Run(1);
    ASSERT_TRUE(rig.AutoPlayOn());
    rig.sim.input.SetProgramInput(fate);
    const SimTime on = rig.Now();

    ASSERT_TRUE(rig.RunUntil([&] { return !rig.AutoPlayOn(); }, 120'000));
    const SimTime stopped = rig.Now();
    EXPECT_EQ(rig.Message(), "Clicks not arriving");
    const int presses = ProgramPressesSince(rig, on);
    if (refused) {
      // The first step's first event was refused, and nothing was sent after it.
      EXPECT_EQ(presses, 0);
      EXPECT_EQ(rig.sim.input.RefusedCount(), 1u);
      EXPECT_LE(stopped - on, 600u);
    } else {
      // The start button clicked step after step (602 ms apart) until both bounds were met.
      EXPECT_GE(presses, ReactionWatch::kUnansweredClicks);
      EXPECT_LE(presses, static_cast<int>(ReactionWatch::kUnansweredSpan / 602) + 2);
      EXPECT_EQ(rig.PressesOutsideTheGame(), presses) << "the game heard a press";
    }
    EXPECT_EQ(rig.Game()->Truth().view, "start");

    rig.Run(60'000);
    EXPECT_FALSE(rig.AutoPlayOn());
    EXPECT_FALSE(ProgramMouseSince(rig, stopped + 1)) << "input after auto-play stopped";
    EXPECT_EQ(rig.Message(), "Clicks not arriving");
  }
}

}  // namespace
}  // namespace zephyrin::testing
