#pragma once
// The main window's timers that the controller answers. Its commands are the play buttons' ids
// (chrome/main_window_layout.h).
#include <cstdint>

namespace zephyrin {

namespace timer_id {
inline constexpr uint32_t kHideToTray = 103;
inline constexpr uint32_t kSearch = 104;
inline constexpr uint32_t kAutoPlay = 105;
inline constexpr uint32_t kPlayTime = 106;
inline constexpr uint32_t kClock = 107;
inline constexpr uint32_t kClockDelay = 108;
inline constexpr uint32_t kForeground = 109;
inline constexpr uint32_t kHintWait = 110;
inline constexpr uint32_t kPlayWait = 112;
}  // namespace timer_id

}  // namespace zephyrin
