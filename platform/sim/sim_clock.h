#pragma once
// The simulated desktop's virtual clock.
//
// Time is counted in virtual milliseconds since the simulation started (SimTime). Nothing moves it
// but Sleep and the simulation's own drivers; a test that runs 24 hours of play takes as long as the
// work done in them. Actions can be scheduled at a virtual time (the user's hand, a game's own
// events); they fire while the clock passes their time, also in the middle of a Sleep.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/clock.h"

namespace zephyrin {

using SimTime = uint64_t;

inline constexpr SimTime kSimSecond = 1000;
inline constexpr SimTime kSimMinute = 60 * kSimSecond;
inline constexpr SimTime kSimHour = 60 * kSimMinute;

// The local date and time `milliseconds` after `start` (proleptic Gregorian calendar).
LocalTime AddMilliseconds(const LocalTime& start, uint64_t milliseconds);

class SimClock final : public Clock {
 public:
  // The tick count reads `startTick` and the local time `startTime` at virtual time 0.
  SimClock(uint32_t startTick, const LocalTime& startTime);

  uint32_t TickCount() const override { return startTick_ + static_cast<uint32_t>(Elapsed()); }
  // Advances the clock; scheduled actions due on the way fire at their own time. No message is
  // dispatched, as a real Sleep dispatches none.
  void Sleep(uint32_t milliseconds) override { AdvanceTo(Elapsed() + milliseconds); }
  LocalTime Now() const override {
    return AddMilliseconds(startTime_, static_cast<uint64_t>(static_cast<int64_t>(Elapsed()) + wallShift_));
  }
  // Sets the wall clock `milliseconds` forward (back when negative) from where it stands, as a
  // change to or from daylight saving time does; the tick runs on. Never before the start time.
  void ShiftWallClock(int64_t milliseconds) { wallShift_ += milliseconds; }

  // Virtual milliseconds since the start; may be read from any thread.
  SimTime Elapsed() const { return elapsed_.load(std::memory_order_relaxed); }

  // Moves the clock forward to `time` (never back). Each scheduled action whose time is reached
  // runs in time order (equal times in the order scheduled) with the clock standing at its time.
  void AdvanceTo(SimTime time);

  // Schedules an action. One whose time has already passed fires at the next advance (Sleep(0)
  // included).
  void At(SimTime time, std::function<void()> action);
  std::optional<SimTime> NextActionTime() const;

  // Told the new time whenever the clock has moved (used to let windows see time pass).
  void SetAdvanceObserver(std::function<void(SimTime)> observer) { observer_ = std::move(observer); }

 private:
  void SetElapsed(SimTime time);

  const uint32_t startTick_;
  const LocalTime startTime_;
  int64_t wallShift_ = 0;  // milliseconds the wall clock was set off the virtual time
  std::atomic<SimTime> elapsed_{0};
  std::multimap<SimTime, std::function<void()>> actions_;
  std::function<void(SimTime)> observer_;
};

}  // namespace zephyrin
