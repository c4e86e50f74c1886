#pragma once
// Why the ticker thread ended; kept in the ticker's ErrorText and shown nowhere.
#include <string_view>

namespace zephyrin {

inline constexpr std::string_view kTickerDownloadFailed = "Failed to download ticker file";
inline constexpr std::string_view kTickerFileEmpty = "Ticker file is empty";
inline constexpr std::string_view kTickerHostMissing = "Wrong resource ID or window handle";
inline constexpr std::string_view kTickerHostSizeFailed = "Failed to get size of the status bar";
inline constexpr std::string_view kTickerWindowFailed = "Failed to create ticker window";

}  // namespace zephyrin
