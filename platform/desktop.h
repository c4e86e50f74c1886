#pragma once
// Desktop port: the top-level windows, their properties, and the screen's pixels.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dpi.h"
#include "platform/geometry.h"

namespace zephyrin {

// One monitor: its rectangle and its work area (without the taskbar), in screen coordinates,
// right and bottom exclusive.
struct MonitorArea {
  Rect bounds;
  Rect work;
  friend bool operator==(const MonitorArea&, const MonitorArea&) = default;
};

// A point that some monitor shows.
inline bool OnAMonitor(const std::vector<MonitorArea>& monitors, Point screen) {
  for (const MonitorArea& m : monitors) {
    if (screen.x >= m.bounds.left && screen.x < m.bounds.right && screen.y >= m.bounds.top &&
        screen.y < m.bounds.bottom) {
      return true;
    }
  }
  return false;
}

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Top-level windows in Z order, topmost first (the order EnumWindows visits them).
  virtual std::vector<WindowHandle> TopLevelWindows() const = 0;
  // Every descendant of a window, depth first, in the order EnumChildWindows visits them.
  virtual std::vector<WindowHandle> Descendants(WindowHandle window) const = 0;

  virtual bool IsWindow(WindowHandle window) const = 0;
  virtual bool IsVisible(WindowHandle window) const = 0;
  virtual bool IsMinimized(WindowHandle window) const = 0;
  // UTF-8 texts; empty for no window.
  virtual std::string ClassName(WindowHandle window) const = 0;
  virtual std::string Title(WindowHandle window) const = 0;
  // Outer rectangle in screen coordinates, right and bottom exclusive (as GetWindowRect).
  virtual Rect WindowRect(WindowHandle window) const = 0;
  // The dots per inch the window is drawn at (96 is 100 %, 144 is 150 %); 96 for no window.
  virtual int32_t WindowDpi(WindowHandle window) const = 0;
  // GetParent: the parent of a child window, or the owner of an owned top-level window.
  virtual WindowHandle Parent(WindowHandle window) const = 0;
  virtual WindowHandle WindowFromPoint(Point screen) const = 0;
  virtual WindowHandle ForegroundWindow() const = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  virtual WindowHandle DesktopWindow() const = 0;
  // Moves and sizes a top-level window (its children move along), without activating it or
  // changing its place in the Z order.
  virtual void MoveWindow(WindowHandle window, const Rect& outer) = 0;
  // The monitors as EnumDisplayMonitors lists them, the primary one first.
  virtual std::vector<MonitorArea> Monitors() const = 0;
  // FindWindow: the first top-level window with exactly this class name and title.
  virtual WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const = 0;

  // A copy of the screen's pixels: width x height pixels from (left, top) in screen
  // coordinates, in the display's format (24 or 32 bits per pixel on any modern display).
  // Pixels off every monitor are black. Null for a non-positive size.
  virtual Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const = 0;
  // The same pixels into `target`, taken anew on every call. A desktop may reuse the target's
  // storage when its size and format already fit.
  virtual void CaptureScreenInto(Bitmap& target, int32_t left, int32_t top, int32_t width, int32_t height) const {
    target = CaptureScreen(left, top, width, height);
  }
};

}  // namespace zephyrin
