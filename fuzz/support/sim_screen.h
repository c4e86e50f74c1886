#pragma once
// Simulated desktops for the targets that need the game window's snapshot: one per display depth the
// program meets (24, 32 and 8 bits per pixel), each with one game window that a target moves, paints
// and captures. Made once, on first use.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/sim/sim_desktop.h"

namespace zephyrin {

struct SimScreen {
  explicit SimScreen(uint16_t bitsPerPixel) : sim(Config(bitsPerPixel)) {}
  static SimConfig Config(uint16_t bitsPerPixel) {
    SimConfig config;
    config.display.bitsPerPixel = bitsPerPixel;
    return config;
  }
  bool IsPaletted() const { return sim.display.bitsPerPixel <= 8; }

  SimDesktop sim;
  const WindowHandle game =
      sim.windows.Create({.className = "Browser", .title = "Game", .rect = {0, 0, 1, 1}});
};

// The desktop of a depth chosen by a byte of the input.
inline SimScreen& SimScreenOf(uint8_t choice) {
  static const std::array<std::unique_ptr<SimScreen>, 3> screens{
      std::make_unique<SimScreen>(24), std::make_unique<SimScreen>(32), std::make_unique<SimScreen>(8)};
  return *screens[choice % screens.size()];
}

}  // namespace zephyrin
