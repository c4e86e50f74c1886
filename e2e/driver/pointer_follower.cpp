#include "e2e/driver/pointer_follower.h"

namespace zephyrin::driver {
namespace {

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void PointerFollower::Moved(POINT point, DWORD now) {
  pending_ = point;
  lastEventAt_ = now;
}

void PointerFollower::Button(bool injected, bool down, DWORD now) {
  lastEventAt_ = now;
  if (injected) {
    injectedDown_ = down;
  } else {
    userButtonsDown_ = down ? userButtonsDown_ + 1 : (userButtonsDown_ > 0 ? userButtonsDown_ - 1 : 0);
  }
}

DWORD PointerFollower::Wait(DWORD now) const {
  if (!pending_ || Blocked()) return INFINITE;
  const DWORD quiet = now - lastEventAt_;
  return quiet >= kQuietMilliseconds ? 0 : kQuietMilliseconds - quiet;
}

void PointerFollower::FollowIfDue(DWORD now) {
  if (Wait(now) != 0) return;
  const POINT target = *pending_;
  pending_.reset();
  POINT cursor{};
  if (!GetCursorPos(&cursor)) return;
  if (!Same(cursor, target) && !(placed_ && Same(cursor, *placed_))) return;
  // SetCursorPos warps the X pointer only when it changes the cursor, which the synthetic move has
  // already put there: one pixel aside first.
  SetCursorPos(target.x + (target.x > 0 ? -1 : 1), target.y);
  SetCursorPos(target.x, target.y);
  placed_ = target;
}

}  // namespace zephyrin::driver
