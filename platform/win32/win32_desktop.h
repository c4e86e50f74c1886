#pragma once
// The desktop port over the real window manager and screen.
#include <memory>

#include "platform/desktop.h"

namespace zephyrin {

class ScreenGrabber;

class Win32Desktop : public Desktop {
 public:
  Win32Desktop();
  ~Win32Desktop() override;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  std::vector<WindowHandle> TopLevelWindows() const override;
  std::vector<WindowHandle> Descendants(WindowHandle window) const override;
  bool IsWindow(WindowHandle window) const override;
  bool IsVisible(WindowHandle window) const override;
  bool IsMinimized(WindowHandle window) const override;
  // The whole class name and title; callers that read into fixed buffers cut them themselves.
  std::string ClassName(WindowHandle window) const override;
  std::string Title(WindowHandle window) const override;
  Rect WindowRect(WindowHandle window) const override;
  int32_t WindowDpi(WindowHandle window) const override;
  WindowHandle Parent(WindowHandle window) const override;
  WindowHandle WindowFromPoint(Point screen) const override;
  WindowHandle ForegroundWindow() const override;
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle DesktopWindow() const override;
  void MoveWindow(WindowHandle window, const Rect& outer) override;
  std::vector<MonitorArea> Monitors() const override;
  WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const override;
  // 24-bit copies, taken by the desktop's own grabber; CaptureScreenInto fills the target's
  // storage when it fits.
  Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const override;
  void CaptureScreenInto(Bitmap& target, int32_t left, int32_t top, int32_t width, int32_t height) const override;

 private:
  // Its context and strip are kept from one capture to the next; taking a capture changes
  // nothing the desktop shows.
  // (Its own header brings in the system's, which this one keeps out.)
  const std::unique_ptr<ScreenGrabber> grabber_;
};

}  // namespace zephyrin
