#pragma once
// How the main window sets up its news ticker.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zephyrin {

// The feed's page on our web site (over TLS); fetched fresh at every start.
inline constexpr std::string_view kTickerFeedPath = "/tickertext/ticker.txt";
// A dead server must not keep the ticker thread alive for long.
inline constexpr uint32_t kTickerDownloadTimeoutMilliseconds = 5000;
inline constexpr int32_t kTickerHostControlId = 1010;    // hidden static at the right end of the status bar
inline constexpr uint32_t kTickerTextColour = 0xFFFFFF;  // white, 0x00BBGGRR
inline constexpr uint32_t kTickerBackColour = 0x0000FF;  // red

// The ticker window's timers: one repaint (one character of scrolling) and one selection refresh.
inline constexpr uint32_t kTickerScrollTimerId = 1;
inline constexpr uint32_t kTickerScrollMilliseconds = 150;
inline constexpr uint32_t kTickerRefreshTimerId = 2;
inline constexpr uint32_t kTickerRefreshMilliseconds = 1000;

// The feed tags this program shows, in order.
inline std::vector<std::string> TickerTags() { return {"ALL", "BALLOONBOUNCE", "PUZZLE", "ZOVE"}; }

}  // namespace zephyrin
