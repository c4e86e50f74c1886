#pragma once
// The time port: GetTickCount, Sleep and GetLocalTime.
#include "platform/clock.h"

namespace zephyrin {

class Win32Clock : public Clock {
 public:
  uint32_t TickCount() const override;
  void Sleep(uint32_t milliseconds) override;
  LocalTime Now() const override;
};

}  // namespace zephyrin
