/*
 * Checks the clock's tick count across a sleep, and its local time against the C runtime.
 */
#include "platform/win32/win32_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zephyrin {
namespace {

TEST(Win32Clock, TickAdvancesAcrossSleepAndLocalTimeAgreesWithTheRuntime) {
  Win32Clock clock;
  const uint32_t before = clock.TickCount();
  clock.Sleep(100);
  // Unsigned subtraction gives the right distance even if the tick count wraps to zero in between.
  EXPECT_GE(static_cast<uint32_t>(clock.TickCount() - before),
            70u);  // the tick moves in steps of up to 16 ms

  const std::time_t seconds = std::time(nullptr);
  const LocalTime now = clock.Now();
  std::tm local{};
  localtime_s(&local, &seconds);
  EXPECT_EQ(now.year, local.tm_year + 1900);
  EXPECT_EQ(now.month, local.tm_mon + 1);
  EXPECT_EQ(now.day, local.tm_mday);
  EXPECT_EQ(now.hour, local.tm_hour);
  // The two clocks are read one after the other, hence the tolerance.
  EXPECT_NEAR(now.minute * 60 + now.second, local.tm_min * 60 + local.tm_sec, 2);
  EXPECT_LT(now.millisecond, 1000);
}

}  // namespace
}  // namespace zephyrin
