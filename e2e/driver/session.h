#pragma once
// What the driver's commands share: the window found last, output, and argument parsing.
#include <windows.h>

#include <cstdint>
#include <string>

#include "e2e/driver/command_line.h"

namespace zephyrin::driver {

class Session {
 public:
  // The window that "@" stands for: set by every command that finds or waits for a window.
  HWND current = nullptr;

  // One line of standard output, sent at once so a script sees it even if a later command hangs.
  void Print(const std::string& line) const;
  // Records why the command failed; returns false for "return session.Fail(...)".
  bool Fail(const std::string& why);
  const std::string& Error() const { return error_; }

  // "@" (the current window), a hexadecimal 0x... handle or a decimal one; ParseWindow also
  // requires the window to exist.
  bool ParseHandle(const std::string& text, HWND& window);
  bool ParseWindow(const std::string& text, HWND& window);
  bool ParseInt(const std::string& text, int64_t& value);
  // The optional bound of a wait at command[index]: 30 when absent, 0 to 600.
  bool ParseSeconds(const Command& command, size_t index, int64_t& seconds);

 private:
  std::string error_;
};

std::string FormatHandle(HWND window);

}  // namespace zephyrin::driver
