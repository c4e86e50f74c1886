/*
 * Wires one set of shared objects together: the controller's context refers to the same settings,
 * state, statistics and mouse that are members of the assistant.
 */
#include "app/assistant.h"

namespace zephyrin {

// Members are built in the order the class declares them, not in the order of this list, so each
// must be declared after the ones it is handed.
Assistant::Assistant(const Platform& platform, const ControllerView& view, const AssistantOptions& options)
    : aim(platform.clock.TickCount()),
      random(options.randomSeed),
      mouse(platform.desktop, platform.input, platform.clock, platform.messages, random),
      screen(platform, mouse, aim, options.learning),
      engine(engineState, options.startThread),
      field_(screen),
      player_(field_,
              {state.AutoPlayOn, state.PlayOneMove, state.SavedCursorPos, settings.AlwaysPlayAgain, settings.PlaySpeed},
              aim, mouse, platform.desktop, platform.clock),
      reader_(screen),
      planner_(engine),
      moves_(player_),
      controller({platform, mouse, settings, state, statistics, reader_, planner_, moves_, view}) {
  screen.SetMainWindow(view.mainWindow);
}

}  // namespace zephyrin
