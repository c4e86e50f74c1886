#pragma once
// The driver's bounded polling.
#include <windows.h>

#include <cstdint>

namespace zephyrin::driver {

// Tests the condition every interval until it holds or the seconds are up; true when it held.
template <typename Condition>
bool WaitFor(int64_t seconds, Condition condition, DWORD intervalMilliseconds = 100) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(intervalMilliseconds);
  }
}

}  // namespace zephyrin::driver
