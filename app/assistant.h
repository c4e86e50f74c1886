#pragma once
// The composition root: every part of the assistant, built in dependency order over the ports and
// the main window's views, and wired together. The Windows program builds it over the Win32 ports,
// the scenario tests over the simulated desktop. It holds no behaviour of its own.
#include <cstdint>
#include <memory>

#include "app/controller.h"
#include "app/controller_state.h"
#include "app/controller_view.h"
#include "app/recognition_adapters.h"
#include "app/statistics.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/platform.h"
#include "recognition/aim_state.h"
#include "recognition/engine.h"
#include "recognition/engine_state.h"
#include "recognition/game_screen.h"
#include "recognition/game_screen_field.h"
#include "recognition/target_player.h"
#include "settings/settings.h"

namespace zephyrin {

struct AssistantOptions {
  // Start-up seeds the generator with the time in seconds; tests choose a seed.
  uint32_t randomSeed = 1;
  // How the planner starts its worker; tests may run the search in place.
  ThreadStarter startThread = StartDetachedThread;
  // Whether the game's own pictures are learned from its screen, and where they are kept.
  LearningOptions learning;
};

class Assistant {
 public:
  // The ports and the views must outlive the assistant. The settings start at their defaults;
  // start-up loads them.
  Assistant(const Platform& platform, const ControllerView& view, const AssistantOptions& options = {});
  Assistant(const Assistant&) = delete;
  Assistant& operator=(const Assistant&) = delete;

  // The program's state, one copy each.
  Settings settings;
  std::shared_ptr<EngineState> engineState = std::make_shared<EngineState>();
  AimState aim;
  ControllerState state;
  Statistics statistics;

  Random random;
  MouseDriver mouse;
  GameScreen screen;
  Engine engine;

 private:
  GameScreenField field_;
  TargetPlayer player_;
  GameScreenReader reader_;
  EnginePlanner planner_;
  TargetPlayerMoves moves_;

 public:
  Controller controller;
};

}  // namespace zephyrin
