#pragma once
// A minimal desktop (one screen picture and a few window rectangles) and a resource table for
// the pixel tests.
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/resources.h"

namespace zephyrin::testing {

class FakeDesktop : public Desktop {
 public:
  static constexpr WindowHandle kDesktop = 1;

  Bitmap screen;                           // 24 or 32 bits, top-left at screen (0, 0)
  std::map<WindowHandle, Rect> windows;    // outer rectangles, right and bottom exclusive
  mutable std::vector<Rect> captures;      // every CaptureScreen call, as (left, top, width, height)

  std::vector<WindowHandle> TopLevelWindows() const override { return {}; }
  std::vector<WindowHandle> Descendants(WindowHandle) const override { return {}; }
  bool IsWindow(WindowHandle window) const override { return windows.count(window) != 0; }
  bool IsVisible(WindowHandle window) const override { return IsWindow(window); }
  bool IsMinimized(WindowHandle) const override { return false; }
  std::string ClassName(WindowHandle) const override { return {}; }
  std::string Title(WindowHandle) const override { return {}; }
  Rect WindowRect(WindowHandle window) const override {
    const auto found = windows.find(window);
    return found == windows.end() ? Rect{} : found->second;
  }
  WindowHandle Parent(WindowHandle) const override { return kNoWindow; }
  WindowHandle WindowFromPoint(Point) const override { return kNoWindow; }
  WindowHandle ForegroundWindow() const override { return kNoWindow; }
  bool SetForegroundWindow(WindowHandle) override { return false; }
  WindowHandle DesktopWindow() const override { return kDesktop; }
  WindowHandle FindTopLevelWindow(const std::string&, const std::string&) const override { return kNoWindow; }

  // Pixels off the screen picture are black, as off every monitor.
  Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const override {
    captures.push_back({left, top, width, height});
    Bitmap capture = Bitmap::Create(width, height, screen.BitsPerPixel());
    if (!capture) return capture;
    const size_t bytes = screen.BitsPerPixel() / 8;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const int32_t sx = left + x;
        const int32_t sy = top + y;
        if (sx < 0 || sy < 0 || sx >= screen.Width() || sy >= screen.Height()) continue;
        for (size_t b = 0; b < bytes; ++b) capture.TopRow(y)[x * bytes + b] = screen.TopRow(sy)[sx * bytes + b];
      }
    }
    return capture;
  }
};

class FakeResources : public Resources {
 public:
  std::map<int, Bitmap> bitmaps;

  Bitmap LoadBitmap(int resourceId) const override {
    const auto found = bitmaps.find(resourceId);
    return found == bitmaps.end() ? Bitmap{} : found->second.Clone();
  }
};

}  // namespace zephyrin::testing
