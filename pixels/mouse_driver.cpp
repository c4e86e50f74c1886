/*
 * Turns window points into absolute mouse moves and button events, which all go out through Send;
 * its first refusal latches inputRefused_ and silences the rest. Clicks and holds share one path:
 * swap the button, check window and monitors, move with MoveThere, sleep, test whether the user
 * has the mouse, Press, then Restore. The screen point MoveThere returns is the reference for the
 * later cursor checks, so the move has to come first.
 */
#include "pixels/mouse_driver.h"

#include <algorithm>

namespace zephyrin {
namespace {

constexpr uint32_t kSettleBase = 50;     // before a hold: 50..57 ms
constexpr uint32_t kPressBase = 8;       // minimum press: 8..15 ms
// RandomBelow(8) gives 0..7, hence the upper ends 57 and 15 above.
constexpr int32_t kRandomSpread = 8;
constexpr uint32_t kDoubleGap = 10;      // between the first release and the second press
constexpr uint32_t kHoldPollPeriod = 5;
constexpr double kAbsoluteRange = 65535.0;

// An absolute move's 0..65535 coordinate for a pixel of a screen span starting at origin.
int32_t Normalise(int32_t pixel, int32_t origin, int32_t size) {
  // The last pixel, not the size, is the top of the range. With origin 0 and size 1920, pixel 960
  // gives 65535 / 1919 * 960 = 32784.58, cut to 32784. A span of one pixel or less would divide by
  // zero or turn negative, so it answers 0.
  const int32_t last = size - 1;
  if (last <= 0) return 0;
  const double value = (kAbsoluteRange / last) * (static_cast<double>(pixel) - origin);
  return static_cast<int32_t>(std::clamp(value, 0.0, kAbsoluteRange));  // truncated toward zero
}

// The difference is taken in 64 bits so it cannot overflow. The tolerance itself still counts as
// on the spot: with 5, 105 against 100 is not off, 106 is.
bool OffBy(int32_t a, int32_t b, int32_t tolerance) {
  const int64_t difference = static_cast<int64_t>(a) - b;
  return difference > tolerance || difference < -tolerance;
}

// Callers test this before RandomPointIn, which would otherwise take a remainder by zero.
bool IsEmpty(const Rect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

MouseDriver::MouseDriver(Desktop& desktop, Input& input, Clock& clock, MessageLoop& messages, Random& random)
    : desktop_(desktop), input_(input), clock_(clock), messages_(messages), random_(random) {}

Point MouseDriver::WindowToScreen(WindowHandle window, Point point) const {
  const Rect outer = desktop_.WindowRect(window);
  return {point.x + outer.left, point.y + outer.top};
}

void MouseDriver::MoveCursorTo(Point screen) {
  // Over the whole virtual screen, so a game on any monitor is reached; on a single monitor this
  // is the same as normalising over the primary display.
  const ScreenMetrics metrics = input_.Metrics();
  uint32_t flags = mouse_flags::kMove | mouse_flags::kAbsolute;
  MouseEvent move;
  // The flag and the span must change together: kVirtualDesk makes the system read the coordinates
  // over the whole virtual screen, and without it over the primary display, whose origin is 0.
  if (metrics.virtualWidth > 1 && metrics.virtualHeight > 1) {
    flags |= mouse_flags::kVirtualDesk;
    move.dx = Normalise(screen.x, metrics.virtualLeft, metrics.virtualWidth);
    move.dy = Normalise(screen.y, metrics.virtualTop, metrics.virtualHeight);
  } else {
    move.dx = Normalise(screen.x, 0, metrics.primaryWidth);
    move.dy = Normalise(screen.y, 0, metrics.primaryHeight);
  }
  move.flags = flags;
  Send(move);
}

bool MouseDriver::MoveToPoint(WindowHandle window, Point point, bool restore, uint32_t restoreDelay) {
  if (inputRefused_ || !desktop_.IsWindow(window)) return false;
  Point saved;
  const Point placed = MoveThere(window, point, restore, saved);
  Restore(restore, saved, restoreDelay, placed);
  return !inputRefused_;
}

bool MouseDriver::MoveIntoRect(WindowHandle window, const Rect& rect, bool restore, uint32_t restoreDelay) {
  if (IsEmpty(rect)) return false;
  return MoveToPoint(window, RandomPointIn(rect), restore, restoreDelay);
}

bool MouseDriver::ClickInRect(WindowHandle window, const Rect& rect, int button, bool restore, bool doubleClick,
                              uint32_t restoreDelay, uint32_t settleDelay) {
  button = ApplySwap(button);
  if (IsEmpty(rect)) return false;
  // Drawn before the checks below, so a click they turn down has still used up two random numbers.
  const Point point = RandomPointIn(rect);
  if (inputRefused_ || !desktop_.IsWindow(window) || !Shown(window, point)) return false;
  ButtonFlags flags{};
  switch (button) {
    case mouse_button::kPrimary: flags = {mouse_flags::kLeftDown, mouse_flags::kLeftUp}; break;
    case mouse_button::kSecondary: flags = {mouse_flags::kRightDown, mouse_flags::kRightUp}; break;
    case mouse_button::kMiddle: flags = {mouse_flags::kMiddleDown, mouse_flags::kMiddleUp}; break;
    // An unknown button ends here, before the cursor has moved.
    default: return false;
  }
  Point saved;
  const Point target = MoveThere(window, point, restore, saved);
  if (inputRefused_) return false;
  clock_.Sleep(settleDelay);
  // Asked after the settle sleep, so a user who takes the mouse during it is noticed, and before
  // Press, whose own button event would look like the user's.
  const bool pressing = !UserHasTheMouse(target);
  if (pressing) Press(flags, doubleClick, 0, target);
  Restore(restore, saved, restoreDelay, target);
  return pressing && !inputRefused_;
}

bool MouseDriver::ClickOnceInRect(WindowHandle window, const Rect& rect, int button, bool restore,
                                  uint32_t restoreDelay, uint32_t settleDelay) {
  return ClickInRect(window, rect, button, restore, false, restoreDelay, settleDelay);
}

bool MouseDriver::PressAndHold(WindowHandle window, Point point, int button, int32_t holdTime, bool restore,
                               bool doublePress, uint32_t restoreDelay) {
  button = ApplySwap(button);
  if (inputRefused_ || !desktop_.IsWindow(window) || !Shown(window, point)) return false;
  Point saved;
  const Point target = MoveThere(window, point, restore, saved);
  if (inputRefused_) return false;
  clock_.Sleep(kSettleBase + static_cast<uint32_t>(RandomBelow(kRandomSpread)));
  const ButtonFlags flags = button == mouse_button::kPrimary
                                ? ButtonFlags{mouse_flags::kLeftDown, mouse_flags::kLeftUp}
                                : ButtonFlags{mouse_flags::kRightDown, mouse_flags::kRightUp};
  const bool held = !UserHasTheMouse(target) && Press(flags, doublePress, holdTime, target);
  Restore(restore, saved, restoreDelay, target);
  return held && !inputRefused_;
}

void MouseDriver::PumpMessages() { messages_.PumpMessages(); }

void MouseDriver::WaitPumping(uint32_t milliseconds) {
  const uint32_t start = clock_.TickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0
  // to 0x10 is 32 ms. A wait of 0 returns without pumping.
  while (clock_.TickCount() - start < milliseconds) {
    PumpMessages();
    clock_.Sleep(1);
  }
}

bool MouseDriver::IsPrimaryButtonDown() const {
  return input_.IsKeyDown(input_.ButtonsSwapped() ? keys::kRightButton : keys::kLeftButton);
}

WindowHandle MouseDriver::TopLevelAncestor(WindowHandle window) const {
  if (window == kNoWindow) return kNoWindow;
  const WindowHandle desktopWindow = desktop_.DesktopWindow();
  WindowHandle current = window;
  // Stops at the last window whose parent is none or the desktop; the desktop window itself comes
  // back unchanged.
  while (current != desktopWindow) {
    const WindowHandle parent = desktop_.Parent(current);
    if (parent == kNoWindow || parent == desktopWindow) break;
    current = parent;
  }
  return current;
}

// The system swaps injected left and right events like real ones, so exchanging them beforehand
// cancels that out.
int MouseDriver::ApplySwap(int button) const {
  if (!input_.ButtonsSwapped()) return button;
  if (button == mouse_button::kPrimary) return mouse_button::kSecondary;
  if (button == mouse_button::kSecondary) return mouse_button::kPrimary;
  return button;
}

bool MouseDriver::Send(const MouseEvent& event) {
  if (inputRefused_) return false;
  inputRefused_ = !input_.SendMouse(event);
  return !inputRefused_;
}

int32_t MouseDriver::RandomBelow(int64_t n) { return static_cast<int32_t>(random_.Next() % n); }

Point MouseDriver::RandomPointIn(const Rect& rect) {
  // Widened before subtracting, so a very wide rectangle cannot overflow. Left 10 and right 14
  // give 10..13.
  const int32_t x = rect.left + RandomBelow(static_cast<int64_t>(rect.right) - rect.left);
  const int32_t y = rect.top + RandomBelow(static_cast<int64_t>(rect.bottom) - rect.top);
  return {x, y};
}

Point MouseDriver::MoveThere(WindowHandle window, Point point, bool restore, Point& saved) {
  // Read before the move, or it would be the target. Without restore, saved stays untouched and
  // Restore ignores it.
  if (restore) saved = input_.CursorPos();
  const Point screen = WindowToScreen(window, point);
  MoveCursorTo(screen);
  return screen;
}

void MouseDriver::Restore(bool restore, Point saved, uint32_t delay, Point placed) {
  if (!restore) return;
  // The wait comes first, so RestoreCursor judges the cursor and button as they are after it.
  clock_.Sleep(delay);
  RestoreCursor(saved, placed);
}

void MouseDriver::RestoreCursor(Point saved, Point placed) {
  // The user took the mouse meanwhile and holds its button elsewhere (on the program's own AutoPlay
  // button, say): moving the cursor back would pull it out from under their hand.
  const Point cursor = input_.CursorPos();
  const bool movedAway = OffBy(cursor.x, placed.x, kHoldTolerance) || OffBy(cursor.y, placed.y, kHoldTolerance);
  // Both are needed: a cursor moved away with the button up is still brought back.
  if (movedAway && IsPrimaryButtonDown()) return;
  MoveCursorTo(saved);
}

bool MouseDriver::Shown(WindowHandle window, Point point) const {
  return OnAMonitor(desktop_.Monitors(), WindowToScreen(window, point));
}

bool MouseDriver::UserHasTheMouse(Point target) const {
  const Point cursor = input_.CursorPos();
  return IsPrimaryButtonDown() || OffBy(cursor.x, target.x, kHoldTolerance) ||
         OffBy(cursor.y, target.y, kHoldTolerance);
}

bool MouseDriver::Press(ButtonFlags flags, bool twice, int32_t holdTime, Point target) {
  // A negative hold time counts as 0, which skips the polling loop and leaves only the minimum
  // press.
  const uint32_t hold = static_cast<uint32_t>(std::max(holdTime, 0));
  bool held = true;
  for (int press = 0; press < (twice ? 2 : 1); ++press) {
    if (press > 0) clock_.Sleep(kDoubleGap);
    const uint32_t start = clock_.TickCount();
    if (!Send({0, 0, flags.down})) return false;
    clock_.Sleep(kPressBase + static_cast<uint32_t>(RandomBelow(kRandomSpread)));
    // Counted from before the down event, so the minimum press is part of the hold: of 100 ms with
    // 12 already slept, about 88 remain.
    while (clock_.TickCount() - start < hold) {
      const Point cursor = input_.CursorPos();
      // Only the position is tested, as the driver's own press can make the primary button read as
      // down.
      if (OffBy(cursor.x, target.x, kHoldTolerance) || OffBy(cursor.y, target.y, kHoldTolerance)) {
        held = false;
        // Leaves only the polling loop, so the up event below still releases the button.
        break;
      }
      clock_.Sleep(kHoldPollPeriod);
    }
    if (!Send({0, 0, flags.up})) return false;
  }
  return held;
}

}  // namespace zephyrin
