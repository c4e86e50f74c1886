#pragma once
// A desktop that shows one browser-like window and nothing else, with a screen that does not change:
// the benchmarks' stand-in for a user watching the game.
//
// The window sits at the screen's top-left corner. Every capture copies the rectangle asked for,
// as a real screen's would: the target's storage is reused when its size and depth already fit and
// is allocated otherwise, and pixels off the screen are black. A measured look thus pays for every
// pixel it has captured.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace zephyrin::bench {

class StillDesktop final : public Desktop {
 public:
  static constexpr WindowHandle kGame = 1;
  static constexpr WindowHandle kScreen = 2;

  // `screen` holds the window's picture at its top-left corner (and whatever lies right of and
  // below the window); the window is `width` x `height`.
  StillDesktop(Bitmap screen, int32_t width, int32_t height, std::string title)
      : screen_(std::move(screen)), window_{0, 0, width, height}, title_(std::move(title)) {}

  const Bitmap& Screen() const { return screen_; }

  std::vector<WindowHandle> TopLevelWindows() const override { return {kGame}; }
  std::vector<WindowHandle> Descendants(WindowHandle) const override { return {}; }
  bool IsWindow(WindowHandle window) const override { return window == kGame || window == kScreen; }
  bool IsVisible(WindowHandle window) const override { return IsWindow(window); }
  bool IsMinimized(WindowHandle) const override { return false; }
  std::string ClassName(WindowHandle window) const override {
    return window == kGame ? "Chrome_WidgetWin_1" : "#32769";
  }
  std::string Title(WindowHandle window) const override { return window == kGame ? title_ : ""; }
  Rect WindowRect(WindowHandle window) const override {
    return window == kGame ? window_ : Rect{0, 0, screen_.Width(), screen_.Height()};
  }
  int32_t WindowDpi(WindowHandle) const override { return kBaseDpi; }
  WindowHandle Parent(WindowHandle) const override { return kNoWindow; }
  WindowHandle WindowFromPoint(Point screen) const override {
    const bool inside = screen.x >= window_.left && screen.x < window_.right && screen.y >= window_.top &&
                        screen.y < window_.bottom;
    return inside ? kGame : kScreen;
  }
  WindowHandle ForegroundWindow() const override { return kGame; }
  bool SetForegroundWindow(WindowHandle window) override { return window == kGame; }
  WindowHandle DesktopWindow() const override { return kScreen; }
  WindowHandle FindTopLevelWindow(const std::string&, const std::string&) const override { return kNoWindow; }
  void MoveWindow(WindowHandle, const Rect&) override {}
  std::vector<MonitorArea> Monitors() const override {
    const Rect all{0, 0, screen_.Width(), screen_.Height()};
    return {{all, all}};
  }

  Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const override {
    Bitmap capture;
    CaptureScreenInto(capture, left, top, width, height);
    return capture;
  }

  void CaptureScreenInto(Bitmap& target, int32_t left, int32_t top, int32_t width,
                         int32_t height) const override {
    if (width <= 0 || height <= 0) {
      target = Bitmap{};
      return;
    }
    const uint16_t depth = screen_.BitsPerPixel();
    if (!target || target.Width() != width || target.Height() != height || target.BitsPerPixel() != depth) {
      target = Bitmap::Create(width, height, depth);
    }
    const size_t bytesPerPixel = depth / 8;
    // The columns of the screen the rectangle covers, [begin, end), in 64 bits: left + width may
    // pass the 32-bit range.
    const int64_t begin = std::clamp<int64_t>(left, 0, screen_.Width());
    const int64_t end = std::clamp<int64_t>(int64_t{left} + width, begin, screen_.Width());
    const size_t before = static_cast<size_t>(begin - left) * bytesPerPixel;
    const size_t shown = static_cast<size_t>(end - begin) * bytesPerPixel;
    for (int32_t y = 0; y < height; ++y) {
      uint8_t* row = target.TopRow(y);
      const int64_t screenRow = int64_t{top} + y;
      if (screenRow < 0 || screenRow >= screen_.Height() || shown == 0) {
        std::memset(row, 0, target.RowPitch());
        continue;
      }
      std::memset(row, 0, before);
      std::memcpy(row + before, screen_.TopRow(static_cast<int32_t>(screenRow)) + begin * bytesPerPixel, shown);
      std::memset(row + before + shown, 0, target.RowPitch() - before - shown);
    }
  }

 private:
  Bitmap screen_;
  Rect window_;
  std::string title_;
};

}  // namespace zephyrin::bench
