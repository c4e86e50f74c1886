// Under Wine, while a low-level mouse hook runs, SendInput moves the cursor the programs see but not
// the X pointer, and about 100 ms after the last synthetic move Wine reads the cursor from the X
// pointer again: a program holding a press where it moved would see the cursor jump away. The
// follower puts the X pointer where the synthetic moves put the cursor, as the one cursor of a
// desktop would be, once the mouse has been quiet for a moment: a burst of moves is followed to its
// end only, and never during a click of the program's. It leaves the pointer alone while a button is
// down (a user's, or the program's own), and when the cursor is neither where the last synthetic
// move put it nor where the follower itself put it (the user's hand moved it since).
#pragma once

#include <windows.h>

#include <optional>

namespace zephyrin::driver {

class PointerFollower {
 public:
  // A synthetic move to the screen point, seen at tick `now`.
  void Moved(POINT point, DWORD now);
  // A press (down) or release (up) of any button, synthetic (injected) or the user's.
  void Button(bool injected, bool down, DWORD now);
  // Milliseconds until the pending move is due to be followed (INFINITE while none can be).
  DWORD Wait(DWORD now) const;
  // Follows the pending move if it is due.
  void FollowIfDue(DWORD now);
  // A synthetic move is still waiting to be followed: a press now comes before the X pointer got
  // there (the follower was late: a busy machine), and Wine will break it off as the user's move.
  bool Behind() const { return pending_.has_value(); }

 private:
  // Longer than a synthetic click's press (8 to 15 ms), shorter than the settling before a hold
  // (50 ms) and than Wine's return to the X pointer (about 100 ms).
  static constexpr DWORD kQuietMilliseconds = 25;

  bool Blocked() const { return injectedDown_ || userButtonsDown_ > 0; }

  std::optional<POINT> pending_;
  DWORD lastEventAt_ = 0;
  std::optional<POINT> placed_;
  bool injectedDown_ = false;
  int userButtonsDown_ = 0;
};

}  // namespace zephyrin::driver
