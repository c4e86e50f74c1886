#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include "platform/win32/screen_grabber.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/window_text.h"

namespace zephyrin {
namespace {

// The LPARAM carries the address of the caller's vector; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(FromHwnd(window));
  return TRUE;
}

}  // namespace

Win32Desktop::Win32Desktop() : grabber_(std::make_unique<ScreenGrabber>()) {}

// Defined here, where ScreenGrabber is a complete type, because unique_ptr needs that to delete
// it.
Win32Desktop::~Win32Desktop() = default;

std::vector<WindowHandle> Win32Desktop::TopLevelWindows() const {
  std::vector<WindowHandle> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<WindowHandle> Win32Desktop::Descendants(WindowHandle window) const {
  std::vector<WindowHandle> windows;
  // Null would enumerate the top-level windows instead.
  if (window != kNoWindow) {
    EnumChildWindows(ToHwnd(window), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  }
  return windows;
}

bool Win32Desktop::IsWindow(WindowHandle window) const {
  return window != kNoWindow && ::IsWindow(ToHwnd(window));
}

bool Win32Desktop::IsVisible(WindowHandle window) const { return IsWindowVisible(ToHwnd(window)); }

bool Win32Desktop::IsMinimized(WindowHandle window) const { return IsIconic(ToHwnd(window)); }

std::string Win32Desktop::ClassName(WindowHandle window) const { return WindowClassName(ToHwnd(window)); }

std::string Win32Desktop::Title(WindowHandle window) const { return WindowTitle(ToHwnd(window)); }

Rect Win32Desktop::WindowRect(WindowHandle window) const {
  RECT rect{};
  // A failed call gives an empty rectangle at the origin, not an error.
  if (!GetWindowRect(ToHwnd(window), &rect)) return {};
  return {rect.left, rect.top, rect.right, rect.bottom};
}

int32_t Win32Desktop::WindowDpi(WindowHandle window) const {
  return UsableDpi(static_cast<int32_t>(GetDpiForWindow(ToHwnd(window))));
}

// For a popup window GetParent gives the owner, not a parent; a top-level window without an owner
// gives null.
WindowHandle Win32Desktop::Parent(WindowHandle window) const { return FromHwnd(GetParent(ToHwnd(window))); }

WindowHandle Win32Desktop::WindowFromPoint(Point screen) const {
  return FromHwnd(::WindowFromPoint(POINT{screen.x, screen.y}));
}

WindowHandle Win32Desktop::ForegroundWindow() const { return FromHwnd(GetForegroundWindow()); }

// The system may refuse to let a background process take the foreground, so the result matters.
bool Win32Desktop::SetForegroundWindow(WindowHandle window) { return ::SetForegroundWindow(ToHwnd(window)); }

void Win32Desktop::MoveWindow(WindowHandle window, const Rect& outer) {
  SetWindowPos(ToHwnd(window), nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

BOOL CALLBACK CollectMonitorArea(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& b = info.rcMonitor;
  const RECT& w = info.rcWork;
  auto& areas = *reinterpret_cast<std::vector<MonitorArea>*>(context);
  const MonitorArea area{{b.left, b.top, b.right, b.bottom}, {w.left, w.top, w.right, w.bottom}};
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    areas.insert(areas.begin(), area);
  } else {
    areas.push_back(area);
  }
  return TRUE;
}

}  // namespace

std::vector<MonitorArea> Win32Desktop::Monitors() const {
  std::vector<MonitorArea> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitorArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

WindowHandle Win32Desktop::DesktopWindow() const { return FromHwnd(GetDesktopWindow()); }

WindowHandle Win32Desktop::FindTopLevelWindow(const std::string& className, const std::string& title) const {
  // Neither pointer is null, so neither acts as a wildcard: class and title must both match. The
  // converted strings live until the call returns.
  return FromHwnd(FindWindowW(WideFromUtf8(className).c_str(), WideFromUtf8(title).c_str()));
}

Bitmap Win32Desktop::CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const {
  // Starting from a null bitmap means new storage on each call, which CaptureScreenInto can avoid.
  Bitmap result;
  grabber_->CaptureInto(result, left, top, width, height);
  return result;
}

void Win32Desktop::CaptureScreenInto(Bitmap& target, int32_t left, int32_t top, int32_t width,
                                     int32_t height) const {
  grabber_->CaptureInto(target, left, top, width, height);
}

}  // namespace zephyrin
