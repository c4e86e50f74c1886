#include "app/elapsed_time.h"

#include <cstdint>
#include <cstdio>

#include "ticker/local_seconds.h"

namespace zephyrin {
namespace {

int64_t Milliseconds(const LocalTime& t) {
  return LocalSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second) * 1000 + t.millisecond;
}

}  // namespace

std::string FormatElapsed(const LocalTime& start, const LocalTime& now) {
  const int64_t span = Milliseconds(now) - Milliseconds(start);
  const int64_t seconds = span > 0 ? span / 1000 : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace zephyrin
