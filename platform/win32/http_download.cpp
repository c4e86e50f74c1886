#include "platform/win32/http_download.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>

#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/web_address.h"
#include "zephyrin_version.h"

namespace zephyrin {
namespace {

using InternetHandle = OwnedHandle<HINTERNET, WinHttpCloseHandle>;

struct ParsedUrl {
  bool secure = false;
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring path;  // path and query
};

std::optional<ParsedUrl> ParseUrl(const std::wstring& url) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwSchemeLength = static_cast<DWORD>(-1);
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTPS && parts.nScheme != INTERNET_SCHEME_HTTP) return std::nullopt;
  if (!parts.lpszHostName || parts.dwHostNameLength == 0) return std::nullopt;
  ParsedUrl parsed;
  parsed.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  parsed.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  parsed.port = parts.nPort;
  if (parts.lpszUrlPath) parsed.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  if (parts.lpszExtraInfo) parsed.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (parsed.path.empty()) parsed.path = L"/";
  return parsed;
}

// WinHTTP bounds each step (lookup, connect, send, waiting for the answer, each read) on its
// own; arming every step with what is left of the budget bounds the whole exchange.
class Deadline {
 public:
  explicit Deadline(uint32_t milliseconds) : end_(GetTickCount64() + milliseconds) {}

  // False once the budget is spent (0 would mean "no timeout" to WinHTTP).
  bool Arm(HINTERNET handle) const {
    const ULONGLONG now = GetTickCount64();
    if (now >= end_) return false;
    const int left = static_cast<int>(std::min<ULONGLONG>(end_ - now, 0x7FFFFFFF));
    DWORD responseTimeout = static_cast<DWORD>(left);
    return WinHttpSetTimeouts(handle, left, left, left, left) &&
           WinHttpSetOption(handle, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                            sizeof(responseTimeout));
  }

 private:
  ULONGLONG end_;
};

HINTERNET OpenSession(bool viaProxy) {
  constexpr wchar_t kAgent[] = L"Zephyrin/" ZEPHYRIN_VERSION_TEXT;
  if (!viaProxy) {
    return WinHttpOpen(kAgent, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS,
                       0);
  }
  // The system's proxy settings where the system knows them (Windows 8.1 on), else WinHTTP's own.
  HINTERNET session = WinHttpOpen(kAgent, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                  WINHTTP_NO_PROXY_BYPASS, 0);
  if (!session) {
    session = WinHttpOpen(kAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                          WINHTTP_NO_PROXY_BYPASS, 0);
  }
  return session;
}

DWORD QueryNumber(HINTERNET request, DWORD header, DWORD fallback) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (!WinHttpQueryHeaders(request, header | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX, &value,
                           &size, WINHTTP_NO_HEADER_INDEX)) {
    return fallback;
  }
  return value;
}

}  // namespace

std::optional<std::string> HttpDownload(const std::string& url, uint32_t timeoutMilliseconds,
                                        size_t maxBytes) {
  const Deadline deadline(timeoutMilliseconds);
  const std::optional<ParsedUrl> parsed = ParseUrl(WideFromUtf8(url));
  if (!parsed) return std::nullopt;
  if (!parsed->secure && !IsLoopbackHost(Utf8FromWide(parsed->host))) return std::nullopt;

  const InternetHandle session(OpenSession(parsed->secure));
  if (!session) return std::nullopt;
  // HTTPS may follow redirects to other HTTPS addresses; loopback HTTP stays where it is.
  DWORD redirects = parsed->secure ? WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP
                                   : WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  if (!WinHttpSetOption(session.get(), WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof(redirects))) {
    return std::nullopt;
  }
  if (parsed->secure) {
    // Older systems leave TLS 1.2 off by default; a system that does not know 1.3 refuses the
    // option, and then its own defaults stand.
    DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    if (!WinHttpSetOption(session.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof(protocols))) {
      protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
      WinHttpSetOption(session.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof(protocols));
    }
  }
  if (!deadline.Arm(session.get())) return std::nullopt;
  const InternetHandle connection(WinHttpConnect(session.get(), parsed->host.c_str(), parsed->port, 0));
  if (!connection) return std::nullopt;
  // WINHTTP_FLAG_REFRESH asks every cache on the way for a fresh copy.
  const DWORD flags = WINHTTP_FLAG_REFRESH | (parsed->secure ? WINHTTP_FLAG_SECURE : 0);
  const InternetHandle request(WinHttpOpenRequest(connection.get(), L"GET", parsed->path.c_str(), nullptr,
                                                  WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags));
  if (!request) return std::nullopt;

  if (!deadline.Arm(request.get()) ||
      !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                          0) ||
      !deadline.Arm(request.get()) || !WinHttpReceiveResponse(request.get(), nullptr)) {
    return std::nullopt;
  }
  if (QueryNumber(request.get(), WINHTTP_QUERY_STATUS_CODE, 0) != 200) return std::nullopt;
  const DWORD announced = QueryNumber(request.get(), WINHTTP_QUERY_CONTENT_LENGTH, 0);
  if (announced > maxBytes) return std::nullopt;

  // Reading only what has arrived: a read of a whole buffer would wait for it to fill, and a body
  // that trickles in would hold it far past the deadline.
  std::string body;
  char chunk[16384];
  for (;;) {
    DWORD available = 0;
    if (!deadline.Arm(request.get()) || !WinHttpQueryDataAvailable(request.get(), &available)) {
      return std::nullopt;
    }
    if (available == 0) break;
    if (available > maxBytes - body.size()) return std::nullopt;
    while (available > 0) {
      DWORD read = 0;
      if (!WinHttpReadData(request.get(), chunk, std::min<DWORD>(available, sizeof(chunk)), &read) ||
          read == 0) {
        return std::nullopt;
      }
      body.append(chunk, read);
      available -= std::min(read, available);
    }
  }
  return body;
}

}  // namespace zephyrin
