/*
 * Forwards to the system clock calls; the tick count wraps to zero after about 49.7 days, so
 * intervals need unsigned subtraction.
 */
#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace zephyrin {

uint32_t Win32Clock::TickCount() const { return GetTickCount(); }

void Win32Clock::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

LocalTime Win32Clock::Now() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace zephyrin
