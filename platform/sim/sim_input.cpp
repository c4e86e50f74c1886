/*
 * Turns mouse and keyboard events into log records, button and key state, and deliveries to the
 * simulated windows. The program enters through SendMouse and SendKey, which can refuse; the
 * user's input is heard whatever the program's mode. Program events that are neither refused nor
 * delivered still move the cursor and change the state, but no window hears them. A button press
 * captures the mouse, so later moves and releases reach the same window until all buttons are up.
 */
#include "platform/sim/sim_input.h"

namespace zephyrin {

SimInput::SimInput(const SimDisplay& display, SimWindows& windows, const SimClock& clock, Point cursor,
                   bool swapped)
    : display_(display),
      windows_(windows),
      clock_(clock),
      cursor_(display.Confine(cursor)),
      swapped_(swapped) {}

bool SimInput::IsKeyDown(int virtualKey) const {
  // Buttons are read by physical position, so swapping them does not change the answer here.
  switch (virtualKey) {
    case keys::kLeftButton:
      return buttons_[0];
    case keys::kRightButton:
      return buttons_[1];
    case 0x04:
      return buttons_[2];  // the middle button
    default:
      return virtualKey >= 0 && virtualKey < 256 && keys_.test(static_cast<size_t>(virtualKey));
  }
}

bool SimInput::SendMouse(const MouseEvent& event) {
  if (programInput_ == SimProgramInput::Refused) {
    ++refused_;
    return false;
  }
  Mouse(event, SimInputSource::Program);
  return true;
}

bool SimInput::SendKey(const KeyEvent& event) {
  if (programInput_ == SimProgramInput::Refused) {
    ++refused_;
    return false;
  }
  Key(event, SimInputSource::Program);
  return true;
}

void SimInput::Mouse(const MouseEvent& event, SimInputSource source) {
  using namespace mouse_flags;
  // Logged before any window hears of it; the cursor is filled in once the event has acted.
  const size_t entry = log_.size();
  // Handlers run below may send input of their own and append records, so this one is found again
  // by its index, not as the last.
  log_.push_back({clock_.Elapsed(), source, SimInputRecord::Kind::Mouse, event, {}, cursor_, cursor_});
  const bool heard = source == SimInputSource::User || programInput_ == SimProgramInput::Delivered;
  if (event.flags & kMove) {
    Point to = {cursor_.x + event.dx, cursor_.y + event.dy};
    if (event.flags & kAbsolute) {
      const ScreenMetrics m = display_.Metrics();
      // With a primary monitor 1920 pixels wide, dx 32768 gives 32768 x 1919 / 65535 = 959.51, so
      // pixel 960.
      to = (event.flags & kVirtualDesk) ? Point{NormalisedToPixel(event.dx, m.virtualLeft, m.virtualWidth),
                                                NormalisedToPixel(event.dy, m.virtualTop, m.virtualHeight)}
                                        : Point{NormalisedToPixel(event.dx, 0, m.primaryWidth),
                                                NormalisedToPixel(event.dy, 0, m.primaryHeight)};
    }
    // Keeps the target before it is confined to a monitor, so the log can show a move aimed off
    // the screen.
    log_[entry].aimed = to;
    MoveCursor(to, heard);
  }
  static constexpr uint32_t kButtonFlags[3][2] = {
      {kLeftDown, kLeftUp}, {kRightDown, kRightUp}, {kMiddleDown, kMiddleUp}};
  for (int physical = 0; physical < 3; ++physical) {
    if (event.flags & kButtonFlags[physical][0]) Button(physical, true, heard);
    if (event.flags & kButtonFlags[physical][1]) Button(physical, false, heard);
  }
  log_[entry].cursor = cursor_;
}

void SimInput::Key(const KeyEvent& event, SimInputSource source) {
  keys_.set(event.virtualKey & 0xFF, (event.flags & keys::kKeyUp) == 0);
  log_.push_back({clock_.Elapsed(), source, SimInputRecord::Kind::Key, {}, event, cursor_, cursor_});
  if (source == SimInputSource::User || programInput_ == SimProgramInput::Delivered) {
    windows_.DeliverKey(windows_.ForegroundWindow(), event);
  }
}

void SimInput::PutCursor(Point screen, SimInputSource source) {
  log_.push_back({clock_.Elapsed(), source, SimInputRecord::Kind::Cursor, {}, {}, display_.Confine(screen), screen});
  MoveCursor(screen, true);
}

std::vector<KeyEvent> SimInput::KeyLog() const {
  std::vector<KeyEvent> keys;
  for (const SimInputRecord& record : log_) {
    if (record.kind == SimInputRecord::Kind::Key) keys.push_back(record.key);
  }
  return keys;
}

WindowHandle SimInput::Receiver(WindowHandle hit) const {
  // A captured window that has since been destroyed no longer counts, and the window under the
  // cursor decides again.
  return windows_.IsWindow(capture_) ? capture_ : windows_.MouseTarget(hit);
}

void SimInput::MoveCursor(Point screen, bool heard) {
  const Point to = display_.Confine(screen);
  // Pushing against a screen edge leaves the cursor in place, and no window is told of a move.
  if (to == cursor_) return;
  cursor_ = to;
  if (!heard) return;
  SimMouse mouse;
  mouse.action = SimMouse::Action::Move;
  mouse.hit = windows_.WindowFromPoint(cursor_);
  mouse.screen = cursor_;
  windows_.DeliverMouse(Receiver(mouse.hit), mouse);
}

void SimInput::Button(int physical, bool down, bool heard) {
  buttons_[physical] = down;
  if (!heard) return;
  SimMouse mouse;
  mouse.action = down ? SimMouse::Action::Down : SimMouse::Action::Up;
  // The system swaps the first two buttons before any window sees them.
  const int logical = swapped_ && physical < 2 ? 1 - physical : physical;
  mouse.button = static_cast<SimButton>(logical);
  mouse.hit = windows_.WindowFromPoint(cursor_);
  mouse.screen = cursor_;
  // Chosen before the capture is cleared below, so the last release still goes to the window that
  // got the press.
  const WindowHandle receiver = Receiver(mouse.hit);
  // A second button pressed during a hold neither activates a window nor moves the capture.
  if (down && !windows_.IsWindow(capture_)) {
    windows_.ActivateByClick(mouse.hit);
    capture_ = receiver;
  }
  if (!buttons_[0] && !buttons_[1] && !buttons_[2]) capture_ = kNoWindow;
  windows_.DeliverMouse(receiver, mouse);
}

}  // namespace zephyrin
