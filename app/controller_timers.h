#pragma once
// The controller's timers: every id and period it sets on the main window. The window starts the
// controller and hands it its timer events; the tray's own timer belongs to the window commands.
#include <cstdint>

namespace zephyrin {

namespace timer_id {
inline constexpr uint32_t kSearch = 104;      // look for the game, or watch it
inline constexpr uint32_t kAutoPlay = 105;    // one auto-play step and its supervision
inline constexpr uint32_t kPlayTime = 106;    // the play time is over
inline constexpr uint32_t kClock = 107;       // the elapsed auto-play time
inline constexpr uint32_t kClockDelay = 108;  // the elapsed time may show
inline constexpr uint32_t kForeground = 109;  // keep the game in front
inline constexpr uint32_t kHintWait = 110;    // Show Hint waits for the planner
inline constexpr uint32_t kPlayWait = 112;    // the auto-play step waits for the planner
}  // namespace timer_id

// Milliseconds.
namespace timer_period {
inline constexpr uint32_t kSearch = 500;
inline constexpr uint32_t kClockDelay = 60000;
inline constexpr uint32_t kFirstStep = 500;  // from switching auto-play on to its first step
inline constexpr uint32_t kClock = 1000;
inline constexpr uint32_t kForeground = 500;
inline constexpr uint32_t kForegroundGrace = 3000;  // before the game is brought forward
inline constexpr uint32_t kWaitPoll = 20;
}  // namespace timer_period

}  // namespace zephyrin
