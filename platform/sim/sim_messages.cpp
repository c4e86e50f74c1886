/*
 * Holds posted messages and window timers, and hands them to windows through SimWindows::Dispatch
 * when pumped. PumpMessages goes back to the posted messages after each dispatch, so a command
 * posted by a timer handler runs before the next timer. Timers are compared with the clock only
 * when the pump runs MarkExpired, so a clock that moves on dispatches nothing here by itself.
 */
#include "platform/sim/sim_messages.h"

#include <algorithm>

namespace zephyrin {

SimMessages::Timer* SimMessages::Find(WindowHandle window, uint32_t id) {
  for (Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) return &timer;
  }
  return nullptr;
}

void SimMessages::SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) {
  if (window == kNoWindow || window == windows_.DesktopWindow() || !windows_.IsWindow(window)) return;
  const uint32_t period = std::max(milliseconds, kMinimumPeriod);
  const SimTime due = clock_.Elapsed() + period;
  // Setting a running timer again restarts its period from now and discards an expiry still
  // waiting.
  if (Timer* timer = Find(window, id)) {
    *timer = {window, id, period, due, false, 0};
  } else {
    timers_.push_back({window, id, period, due, false, 0});
  }
}

void SimMessages::KillTimer(WindowHandle window, uint32_t id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; });
}

void SimMessages::PostCommand(WindowHandle window, uint32_t command) {
  posted_.push_back({window, {SimMessage::Kind::Command, command}});
}

void SimMessages::BroadcastDisplayChange() {
  for (const WindowHandle window : windows_.TopLevelWindows()) {
    posted_.push_back({window, {SimMessage::Kind::DisplayChange, 0}});
  }
}

std::optional<uint32_t> SimMessages::TimerPeriod(WindowHandle window, uint32_t id) const {
  for (const Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) return timer.period;
  }
  return std::nullopt;
}

void SimMessages::MarkExpired(SimTime now) {
  for (Timer& timer : timers_) {
    if (timer.due > now) continue;
    if (!timer.pending) {
      timer.pending = true;
      timer.expiredAt = timer.due;
    }
    // Moves due to the first expiry after now: with due 100, period 50 and now 230, 130 / 50 + 1 =
    // 3 periods are added, giving 250. An expiry exactly at now counts as passed.
    timer.due += static_cast<SimTime>(timer.period) * ((now - timer.due) / timer.period + 1);
  }
}

void SimMessages::PumpMessages() {
  for (;;) {
    if (!posted_.empty()) {
      // Copied and popped before the call, because the handler may post, pump or drop entries of
      // this queue.
      const Posted message = posted_.front();
      posted_.pop_front();
      windows_.Dispatch(message.window, message.message);
      continue;
    }
    MarkExpired(clock_.Elapsed());
    // Pending timers sort ahead of the others, so if the smallest is not pending, none is.
    const auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      if (a.pending != b.pending) return a.pending;
      if (a.expiredAt != b.expiredAt) return a.expiredAt < b.expiredAt;
      return a.id != b.id ? a.id < b.id : a.window < b.window;
    });
    if (next == timers_.end() || !next->pending) return;
    next->pending = false;
    // The handler may set, kill or pump; nothing here refers to the timer afterwards.
    windows_.Dispatch(next->window, {SimMessage::Kind::Timer, next->id});
  }
}

std::optional<SimTime> SimMessages::NextEventTime() const {
  const SimTime now = clock_.Elapsed();
  if (!posted_.empty()) return now;
  std::optional<SimTime> next;
  for (const Timer& timer : timers_) {
    // An overdue timer that no pump has marked yet counts as now, not as a time in the past.
    const SimTime at = timer.pending ? now : std::max(timer.due, now);
    if (!next || at < *next) next = at;
  }
  return next;
}

void SimMessages::DropWindow(WindowHandle window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
  std::erase_if(posted_, [&](const Posted& p) { return p.window == window; });
}

}  // namespace zephyrin
