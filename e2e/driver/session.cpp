/*
 * Turns command words into numbers, seconds and window handles, and carries output lines and the
 * reason for a failure. The parsers build on one another: ParseWindow calls ParseHandle, which
 * calls ParseInt, and the false from Fail is passed straight up. "@" reads current, so a command
 * that sets it has to succeed first.
 */
#include "e2e/driver/session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zephyrin::driver {

void Session::Print(const std::string& line) const {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

bool Session::Fail(const std::string& why) {
  error_ = why;
  return false;
}

bool Session::ParseInt(const std::string& text, int64_t& value) {
  if (text.empty()) return Fail("a number is missing");
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  errno = 0;
  value = hex ? static_cast<int64_t>(std::strtoull(text.c_str() + 2, &end, 16))
              : std::strtoll(text.c_str(), &end, 10);
  // Rejects overflow through errno, trailing text such as "12px", and input where no digit was
  // read. A bare "0x" is too short to count as hexadecimal, so it is read as decimal and stops at
  // the x.
  if (errno != 0 || !end || *end != '\0' || end == text.c_str() + (hex ? 2 : 0)) {
    return Fail("not a number: " + text);
  }
  return true;
}

bool Session::ParseSeconds(const Command& command, size_t index, int64_t& seconds) {
  // The default stands when the argument is absent; one that is present overwrites it and is then
  // range-checked.
  seconds = 30;
  if (command.size() > index && !ParseInt(command[index], seconds)) return false;
  if (seconds < 0 || seconds > 600) return Fail("SECONDS must be 0 to 600");
  return true;
}

bool Session::ParseHandle(const std::string& text, HWND& window) {
  if (text == "@") {
    if (!current) return Fail("no window found yet for @");
    window = current;
    return true;
  }
  int64_t value = 0;
  if (!ParseInt(text, value)) return false;
  window = reinterpret_cast<HWND>(static_cast<intptr_t>(value));
  return true;
}

bool Session::ParseWindow(const std::string& text, HWND& window) {
  if (!ParseHandle(text, window)) return false;
  if (!IsWindow(window)) return Fail("no such window: " + text);
  return true;
}

std::string FormatHandle(HWND window) {
  char text[32];
  std::snprintf(text, sizeof(text), "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  return text;
}

}  // namespace zephyrin::driver
