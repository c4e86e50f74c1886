// Any date-time line: reading stays inside the line and stops at its end, and the conversion to seconds
// carries every out-of-range field over the way the calendar does.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_input.h"
#include "ticker/local_seconds.h"
#include "ticker/ticker_item.h"
#include "ticker/ticker_parse.h"

namespace zephyrin {
namespace {

// a + b when it fits in 32 bits.
std::optional<int32_t> Add(int32_t a, int32_t b) {
  const int64_t sum = int64_t{a} + b;
  using Limits = std::numeric_limits<int32_t>;
  if (sum < Limits::min() || sum > Limits::max()) return std::nullopt;
  return static_cast<int32_t>(sum);
}

void CheckCarries(const TickerDateTime& t) {
  const int64_t seconds = LocalSeconds(t.year, t.month, t.day, t.hour, t.minute, 0);
  // Whatever the month's number, it is 28 to 31 days long, and twelve of them 365 or 366.
  const auto daysFrom = [&](int32_t month) {
    return (LocalSeconds(t.year, month, 1, 0, 0, 0) - LocalSeconds(t.year, t.month, 1, 0, 0, 0)) / 86400;
  };
  if (const auto next = Add(t.month, 1)) FUZZ_CHECK(daysFrom(*next) >= 28 && daysFrom(*next) <= 31);
  if (const auto later = Add(t.month, 12)) FUZZ_CHECK(daysFrom(*later) == 365 || daysFrom(*later) == 366);
  if (const auto month = Add(t.month, 12), year = Add(t.year, 1); month && year) {
    FUZZ_CHECK(LocalSeconds(*year, t.month, t.day, t.hour, t.minute, 0) ==
               LocalSeconds(t.year, *month, t.day, t.hour, t.minute, 0));
  }
  if (const auto day = Add(t.day, 1)) {
    FUZZ_CHECK(LocalSeconds(t.year, t.month, *day, t.hour, t.minute, 0) == seconds + 86400);
  }
  if (const auto hour = Add(t.hour, 24)) {
    FUZZ_CHECK(LocalSeconds(t.year, t.month, t.day, *hour, t.minute, 0) == seconds + 86400);
  }
  if (const auto minute = Add(t.minute, 60)) {
    FUZZ_CHECK(LocalSeconds(t.year, t.month, t.day, t.hour, *minute, 0) == seconds + 3600);
  }
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  const ExactCopy line(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<TickerDateTime> read = ReadTickerDateTime(line.View());
  // A character that is no digit, blank, dash or suffix letter after the end changes nothing.
  FUZZ_CHECK(ReadTickerDateTime(std::string(line.View()) + "x") == read);
  if (read) CheckCarries(*read);
  return 0;
}
