#pragma once
// The input of the simulated desktop: the Input port, the cursor, the buttons and keys, and the log.
//
// Mouse events act at once: the cursor moves, the physical button state changes, and the window
// under the cursor (or its nearest parent with a mouse handler) is told, with the button as the
// window sees it (Left is the primary button, so with swapped buttons a right-button event arrives
// as Left). While a button is down, every mouse event goes to the window that got the press, as a
// window that captures the mouse on a press would have it. The first press of a click activates the
// window under the cursor (see SimWindows::ActivateByClick). Key events go to the foreground window.
//
// Absolute moves are normalised over the primary monitor, or over the virtual screen with
// kVirtualDesk, and mapped back with NormalisedToPixel; the cursor stays on the monitors.
#include <bitset>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_display.h"
#include "platform/sim/sim_windows.h"

namespace zephyrin {

enum class SimInputSource { Program, User };

// What becomes of the program's synthetic events: they act as the user's do; the system refuses
// to insert them (a locked workstation), or it takes them and no window hears of them (a game
// that runs with higher rights than the program). Refused events are not logged; dropped ones
// are, and still move the cursor.
enum class SimProgramInput { Delivered, Refused, Dropped };

struct SimInputRecord {
  enum class Kind { Mouse, Key, Cursor };
  SimTime time = 0;
  SimInputSource source = SimInputSource::Program;
  Kind kind = Kind::Mouse;
  MouseEvent mouse;  // Mouse: the event as sent
  KeyEvent key;      // Key: the event as sent
  Point cursor;      // the cursor after the event (Cursor: where it was put)
  // Mouse moves: where the move sent the cursor before the system kept it on the monitors (the
  // cursor itself when that point is on one).
  Point aimed;
};

class SimInput final : public Input {
 public:
  SimInput(const SimDisplay& display, SimWindows& windows, const SimClock& clock, Point cursor, bool swapped);

  // Input port.
  bool SendMouse(const MouseEvent& event) override;
  bool SendKey(const KeyEvent& event) override;
  Point CursorPos() const override { return cursor_; }
  void SetCursorPos(Point screen) override { PutCursor(screen, SimInputSource::Program); }
  // Mouse buttons report the physical buttons (kLeftButton is the left button even when swapped).
  bool IsKeyDown(int virtualKey) const override;
  bool ButtonsSwapped() const override { return swapped_; }
  ScreenMetrics Metrics() const override { return display_.Metrics(); }

  void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
  void SetProgramInput(SimProgramInput fate) { programInput_ = fate; }
  // The program's events the system refused to insert.
  size_t RefusedCount() const { return refused_; }

  // Physical input of any source; the user's hand comes in here.
  void Mouse(const MouseEvent& event, SimInputSource source);
  void Key(const KeyEvent& event, SimInputSource source);
  void PutCursor(Point screen, SimInputSource source);
  // The monitor under the cursor went away: the system puts it on the nearest one left.
  void KeepCursorOnMonitors() { MoveCursor(cursor_, true); }

  // Every event in order with its virtual time; the key events alone.
  const std::vector<SimInputRecord>& Log() const { return log_; }
  std::vector<KeyEvent> KeyLog() const;
  void ClearLog() { log_.clear(); }

 private:
  void MoveCursor(Point screen, bool heard);
  void Button(int physical, bool down, bool heard);
  WindowHandle Receiver(WindowHandle hit) const;

  const SimDisplay& display_;
  SimWindows& windows_;
  const SimClock& clock_;
  Point cursor_;
  bool swapped_;
  bool buttons_[3] = {false, false, false};  // physical left, right, middle
  std::bitset<256> keys_;
  WindowHandle capture_ = kNoWindow;
  std::vector<SimInputRecord> log_;
  SimProgramInput programInput_ = SimProgramInput::Delivered;
  size_t refused_ = 0;
};

}  // namespace zephyrin
