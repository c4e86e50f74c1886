/*
 * Keeps virtual time and turns it into calendar dates. AdvanceTo takes due actions from a map
 * ordered by time, sets the clock to each one's time and runs it, then goes on to the target.
 * Dates pass through a count of days, so adding milliseconds is plain integer arithmetic.
 */
#include "platform/sim/sim_clock.h"

#include <utility>

namespace zephyrin {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

// Days since 1970-01-01 of a civil date, and back (valid for every year of the int32 range).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  year -= month <= 2;
  // Division truncates toward zero, so negative years are lowered first: year -1 gives -400 / 400,
  // era -1, and yearOfEra 399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, LocalTime& out) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int32_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int32_t>(yearOfEra + era * 400 + (out.month <= 2));
}

}  // namespace

LocalTime AddMilliseconds(const LocalTime& start, uint64_t milliseconds) {
  const int64_t startMs = DaysFromCivil(start.year, start.month, start.day) * kMillisecondsPerDay +
                          ((int64_t{start.hour} * 60 + start.minute) * 60 + start.second) * 1000 +
                          start.millisecond;
  const int64_t total = startMs + static_cast<int64_t>(milliseconds);
  int64_t days = total / kMillisecondsPerDay;
  int64_t rest = total % kMillisecondsPerDay;
  // A total before 1970 leaves a negative remainder, so a day is borrowed: -1 ms becomes day -1
  // with 86,399,999 ms.
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --days;
  }
  LocalTime out;
  CivilFromDays(days, out);
  out.millisecond = static_cast<int32_t>(rest % 1000);
  out.second = static_cast<int32_t>(rest / 1000 % 60);
  out.minute = static_cast<int32_t>(rest / 60'000 % 60);
  out.hour = static_cast<int32_t>(rest / 3'600'000);
  return out;
}

SimClock::SimClock(uint32_t startTick, const LocalTime& startTime)
    : startTick_(startTick), startTime_(startTime) {}

void SimClock::SetElapsed(SimTime time) {
  // Also covers AdvanceTo's last step when an action has already moved the clock past the target.
  if (time <= Elapsed()) return;
  elapsed_.store(time, std::memory_order_relaxed);
  if (observer_) observer_(time);
}

void SimClock::AdvanceTo(SimTime time) {
  // Actions may schedule further actions or advance the clock themselves; take one at a time.
  while (!actions_.empty() && actions_.begin()->first <= time) {
    auto first = actions_.begin();
    std::function<void()> action = std::move(first->second);
    SetElapsed(first->first);
    // Erased before it runs, because an action that sleeps re-enters AdvanceTo and would find its
    // own entry still at the front.
    actions_.erase(first);
    action();
  }
  SetElapsed(time);
}

void SimClock::At(SimTime time, std::function<void()> action) { actions_.emplace(time, std::move(action)); }

std::optional<SimTime> SimClock::NextActionTime() const {
  if (actions_.empty()) return std::nullopt;
  return actions_.begin()->first;
}

}  // namespace zephyrin
