// Under Wine, while a low-level mouse hook runs, SendInput moves the cursor the programs see but not
// the X pointer, and about 100 ms after the last synthetic move Wine reads the cursor from the X
// pointer again: a program holding a press where it moved would see the cursor jump away. The
// follower puts the X pointer where the synthetic moves put the cursor, as the one cursor of a
// desktop would be, once the moves have paused for a moment (a burst of moves is followed to its
// end only). It leaves the pointer alone while a user's button is down, and when the cursor is
// neither where the last synthetic move put it nor where the follower itself put it (the user's
// hand moved it since).
#pragma once

#include <windows.h>

#include <optional>

namespace zephyrin::driver {

class PointerFollower {
 public:
  // A synthetic move to the screen point, seen at tick `now`.
  void Moved(POINT point, DWORD now);
  // A user's press (down) or release (up) of any button.
  void UserButton(bool down);
  // Milliseconds until the pending move is due to be followed (INFINITE with none).
  DWORD Wait(DWORD now) const;
  // Follows the pending move if it is due.
  void FollowIfDue(DWORD now);

 private:
  static constexpr DWORD kQuietMilliseconds = 10;

  std::optional<POINT> pending_;
  DWORD movedAt_ = 0;
  std::optional<POINT> placed_;
  int userButtonsDown_ = 0;
};

}  // namespace zephyrin::driver
