/*
 * Judges addresses and hosts by their text alone, with no name lookup, so a name that merely
 * resolves to a loopback address does not count as one.
 */
#include "platform/win32/web_address.h"

#include <cctype>
#include <string>

namespace zephyrin {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must already be in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool EqualsNoCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && StartsWithNoCase(text, lower);
}

// Four decimal parts of 0..255 without leading zeros; the first is 127.
bool IsLoopbackIpv4(std::string_view host) {
  int parts = 0;
  size_t i = 0;
  // The <= lets a trailing dot reach the empty-part test: "127.0.0.1." is refused, and "127.1"
  // fails with two parts.
  while (i <= host.size()) {
    const size_t end = host.find('.', i);
    const std::string_view part = host.substr(i, end == std::string_view::npos ? host.size() - i : end - i);
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    int value = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return parts == 4;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  size_t hostStart;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  for (const char c : url) {
    // The cast keeps UTF-8 bytes above 0x7F from comparing as negative and being refused as
    // control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return hostStart < url.size() && url[hostStart] != '/';
}

bool IsLoopbackHost(std::string_view host) {
  return EqualsNoCase(host, "localhost") || host == "::1" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace zephyrin
