#pragma once
// Time port: the wrapping millisecond tick, Sleep, and local date and time.
#include <cstdint>

namespace zephyrin {

// Local date and time to the millisecond, as SYSTEMTIME holds it.
struct LocalTime {
  int32_t year = 0;
  int32_t month = 0;   // 1..12
  int32_t day = 0;     // 1..31
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t millisecond = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t TickCount() const = 0;  // GetTickCount: wraps after 49.7 days
  virtual void Sleep(uint32_t milliseconds) = 0;
  virtual LocalTime Now() const = 0;
};

}  // namespace zephyrin
