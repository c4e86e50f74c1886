#pragma once
// A web download into memory with WinHTTP.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zephyrin {

inline constexpr size_t kMaxDownloadBytes = size_t{1} << 20;

// The body of a GET of the address when the server answers 200 within the timeout, or nothing.
// HTTPS is checked against the system's trusted certificates (nothing is relaxed); plain HTTP is
// accepted only for a loopback host and never redirected elsewhere; other schemes are refused.
// Nothing comes from a cache. The whole exchange, from name lookup to the last byte, ends after
// timeoutMilliseconds; a body of more than maxBytes fails the download.
std::optional<std::string> HttpDownload(const std::string& url, uint32_t timeoutMilliseconds,
                                        size_t maxBytes = kMaxDownloadBytes);

}  // namespace zephyrin
