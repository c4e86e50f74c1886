#pragma once
// Small fakes of the input-side ports for driver tests: a virtual clock that only Sleep moves
// (and that can fire scripted "user" actions at given times), an input port that logs every
// event with the virtual time and moves its cursor on absolute moves, a desktop of a few
// rectangles with parents, and a message loop that counts pumps.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/input.h"
#include "platform/message_loop.h"

namespace zephyrin::fakes {

class FakeClock : public Clock {
 public:
  explicit FakeClock(uint32_t startTick = 1000) : now_(startTick) {}

  uint32_t TickCount() const override { return static_cast<uint32_t>(now_); }
  LocalTime Now() const override { return {}; }
  void Sleep(uint32_t milliseconds) override {
    const uint64_t end = now_ + milliseconds;
    while (!actions_.empty() && actions_.begin()->first <= end) {
      auto action = std::move(actions_.begin()->second);
      now_ = std::max(now_, actions_.begin()->first);
      actions_.erase(actions_.begin());
      action();
    }
    now_ = end;
  }

  // The virtual time, starting at the start tick and never wrapping.
  uint64_t Time() const { return now_; }
  // Runs the action when a Sleep reaches the given virtual time.
  void At(uint64_t time, std::function<void()> action) { actions_.emplace(time, std::move(action)); }

 private:
  uint64_t now_;
  std::multimap<uint64_t, std::function<void()>> actions_;
};

class FakeInput : public Input {
 public:
  struct Sent {
    uint64_t time;
    MouseEvent event;
    Point cursor;  // where the cursor was once the event had been handled
  };

  explicit FakeInput(const FakeClock& clock) : clock_(clock) {
    metrics.primaryWidth = metrics.virtualWidth = 1920;
    metrics.primaryHeight = metrics.virtualHeight = 1080;
  }

  bool SendMouse(const MouseEvent& event) override {
    if (event.flags & mouse_flags::kAbsolute) {
      const bool virtualDesk = event.flags & mouse_flags::kVirtualDesk;
      cursor_.x = Pixel(event.dx, virtualDesk ? metrics.virtualLeft : 0,
                        virtualDesk ? metrics.virtualWidth : metrics.primaryWidth);
      cursor_.y = Pixel(event.dy, virtualDesk ? metrics.virtualTop : 0,
                        virtualDesk ? metrics.virtualHeight : metrics.primaryHeight);
    }
    sent.push_back({clock_.Time(), event, cursor_});
    return true;
  }
  bool SendKey(const KeyEvent&) override { return true; }
  Point CursorPos() const override { return cursor_; }
  void SetCursorPos(Point screen) override { cursor_ = screen; }
  bool IsKeyDown(int virtualKey) const override { return keysDown.count(virtualKey) > 0; }
  bool ButtonsSwapped() const override { return swapped; }
  ScreenMetrics Metrics() const override { return metrics; }

  // The button events only, without the moves.
  std::vector<Sent> Buttons() const {
    std::vector<Sent> buttons;
    for (const Sent& s : sent) {
      if (!(s.event.flags & mouse_flags::kMove)) buttons.push_back(s);
    }
    return buttons;
  }

  std::vector<Sent> sent;
  ScreenMetrics metrics;
  bool swapped = false;
  std::set<int> keysDown;

 private:
  static int32_t Pixel(int32_t normalised, int32_t origin, int32_t size) {
    return origin + static_cast<int32_t>(std::lround(normalised * (size - 1) / 65535.0));
  }

  const FakeClock& clock_;
  Point cursor_;
};

class FakeDesktop : public Desktop {
 public:
  static constexpr WindowHandle kDesktopWindow = 1;

  void Add(WindowHandle window, Rect outer, WindowHandle parent = kNoWindow) {
    windows_[window] = {outer, parent};
  }
  void Destroy(WindowHandle window) { windows_.erase(window); }

  std::vector<WindowHandle> TopLevelWindows() const override { return {}; }
  std::vector<WindowHandle> Descendants(WindowHandle) const override { return {}; }
  bool IsWindow(WindowHandle window) const override { return windows_.count(window) > 0; }
  bool IsVisible(WindowHandle window) const override { return IsWindow(window); }
  bool IsMinimized(WindowHandle) const override { return false; }
  std::string ClassName(WindowHandle) const override { return {}; }
  std::string Title(WindowHandle) const override { return {}; }
  Rect WindowRect(WindowHandle window) const override {
    const auto it = windows_.find(window);
    return it == windows_.end() ? Rect{} : it->second.outer;
  }
  int32_t WindowDpi(WindowHandle) const override { return kBaseDpi; }
  WindowHandle Parent(WindowHandle window) const override {
    const auto it = windows_.find(window);
    return it == windows_.end() ? kNoWindow : it->second.parent;
  }
  WindowHandle WindowFromPoint(Point) const override { return kNoWindow; }
  WindowHandle ForegroundWindow() const override { return kNoWindow; }
  bool SetForegroundWindow(WindowHandle) override { return false; }
  WindowHandle DesktopWindow() const override { return kDesktopWindow; }
  WindowHandle FindTopLevelWindow(const std::string&, const std::string&) const override { return kNoWindow; }
  void MoveWindow(WindowHandle window, const Rect& outer) override {
    if (const auto it = windows_.find(window); it != windows_.end()) it->second.outer = outer;
  }
  std::vector<MonitorArea> Monitors() const override { return monitors; }
  Bitmap CaptureScreen(int32_t, int32_t, int32_t, int32_t) const override { return {}; }

  // One monitor wide enough for every point the tests press at, unless a test sets others.
  std::vector<MonitorArea> monitors{{{-65536, -65536, 65536, 65536}, {-65536, -65536, 65536, 65536}}};

 private:
  struct Window {
    Rect outer;
    WindowHandle parent;
  };
  std::map<WindowHandle, Window> windows_;
};

class FakeMessageLoop : public MessageLoop {
 public:
  void SetTimer(WindowHandle, uint32_t, uint32_t) override {}
  void KillTimer(WindowHandle, uint32_t) override {}
  void PumpMessages() override { ++pumps; }

  int pumps = 0;
};

}  // namespace zephyrin::fakes
