#pragma once
// Synthetic mouse input on the user's desktop, with the user's own cursor.
//
// Points and rectangles are in game-window coordinates (relative to the window's outer top-left
// corner) unless named screen points. Rectangles are right- and bottom-exclusive; an empty one
// gets no input and the answer false. An operation
// that takes a window sends nothing and answers false once the window is gone. With restore set
// the cursor goes back to where it was, after the restore delay. All delays are milliseconds;
// the fixed ones inside a click or hold sleep without pumping, WaitPumping keeps dispatching the
// thread's messages (so timer handlers and commands may run inside it).
//
// Once the system refuses to insert one of its events, the driver sends nothing more (every
// operation answers false at once) until ResumeInput: a sequence never goes on half-sent.
//
// The driver keeps no other state apart from the random generator it draws points and delays from.
#include <cstdint>

#include "pixels/random.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/message_loop.h"

namespace zephyrin {

// Button arguments. While the system swaps the buttons, primary and secondary exchange, so the
// primary button is always the one the system treats as primary.
namespace mouse_button {
inline constexpr int kPrimary = 0;
inline constexpr int kSecondary = 1;
inline constexpr int kMiddle = 2;
}  // namespace mouse_button

class MouseDriver {
 public:
  // A hold is broken off when the cursor leaves the square of this many pixels around the point.
  static constexpr int32_t kHoldTolerance = 5;

  MouseDriver(Desktop& desktop, Input& input, Clock& clock, MessageLoop& messages, Random& random);

  Point WindowToScreen(WindowHandle window, Point point) const;
  // One absolute move to a screen point.
  void MoveCursorTo(Point screen);
  // Moves the cursor back to a screen point after a press at `placed` (a screen point), as the
  // operations below restore it: not when the user has moved it away from there and holds the
  // primary button.
  void RestoreCursor(Point saved, Point placed);

  bool MoveToPoint(WindowHandle window, Point point, bool restore, uint32_t restoreDelay);
  // Moves to a random point of the rectangle.
  bool MoveIntoRect(WindowHandle window, const Rect& rect, bool restore, uint32_t restoreDelay);
  // Clicks a random point of the rectangle after the settle delay, each press 8 to 15 ms long;
  // a double click presses again 10 ms after the first release.
  bool ClickInRect(WindowHandle window, const Rect& rect, int button, bool restore, bool doubleClick,
                   uint32_t restoreDelay, uint32_t settleDelay);
  bool ClickOnceInRect(WindowHandle window, const Rect& rect, int button, bool restore, uint32_t restoreDelay,
                       uint32_t settleDelay);
  // Moves to the point, lets the target settle 50 to 57 ms, then holds the button down for the
  // hold time (at least 8 to 15 ms) with the primary button, or the secondary for any other
  // value. False when the user moved the cursor off the point during a hold; the button is then
  // released at once, and the cursor still restored. Clicks and holds press nothing (and answer
  // false) when, once the cursor is there, the user holds the primary button down or has moved
  // the cursor off the point, and neither move nor press where no monitor shows the point (the
  // system would keep the cursor on the nearest monitor, and the press would land there).
  bool PressAndHold(WindowHandle window, Point point, int button, int32_t holdTime, bool restore, bool doublePress,
                    uint32_t restoreDelay);

  // The system refused one of the driver's events since the last ResumeInput.
  bool InputRefused() const { return inputRefused_; }
  // Lets the driver send again, as a new sequence begins.
  void ResumeInput() { inputRefused_ = false; }

  void PumpMessages();
  void WaitPumping(uint32_t milliseconds);

  // The physical state of the system's primary button. Injected presses count too, so ask before
  // pressing anything.
  bool IsPrimaryButtonDown() const;
  // The outermost ancestor (climbing through owners) below the desktop window.
  WindowHandle TopLevelAncestor(WindowHandle window) const;

 private:
  struct ButtonFlags {
    uint32_t down;
    uint32_t up;
  };

  int ApplySwap(int button) const;
  // One event; false, and nothing more sent from then on, once the system refuses one.
  bool Send(const MouseEvent& event);
  // r mod n for n > 0.
  int32_t RandomBelow(int64_t n);
  // A random point of the rectangle: x drawn first, then y. The rectangle must not be empty.
  Point RandomPointIn(const Rect& rect);
  // Some monitor shows the window point.
  bool Shown(WindowHandle window, Point point) const;
  // The user holds the primary button, or the cursor is no longer on the target.
  bool UserHasTheMouse(Point target) const;
  // Saves the cursor (when restoring) and moves it to the window point; answers the screen point.
  Point MoveThere(WindowHandle window, Point point, bool restore, Point& saved);
  // After the delay, moves the cursor back to `saved`; not when the user has moved it away from
  // `placed` (where the driver put it) and holds the primary button there.
  void Restore(bool restore, Point saved, uint32_t delay, Point placed);
  // Presses once (twice for a double) at the target: down, 8..15 ms, then until the hold time
  // has passed since the down event, up. False when the cursor left the target during a hold or
  // an event was refused.
  bool Press(ButtonFlags flags, bool twice, int32_t holdTime, Point target);

  Desktop& desktop_;
  Input& input_;
  Clock& clock_;
  MessageLoop& messages_;
  Random& random_;
  bool inputRefused_ = false;
};

}  // namespace zephyrin
