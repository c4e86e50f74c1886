#pragma once
// A desktop that shows one browser-like window and nothing else, with a screen that does not change:
// the benchmarks' stand-in for a user watching the game.
//
// The window sits at the screen's top-left corner. CaptureScreenInto leaves a snapshot alone when
// it already holds the same rectangle of this still screen, so a look's snapshot step costs nothing
// and a measured look is the work on the pixels alone.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pixels/bitmap_region.h"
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

  Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const override {
    if (width <= 0 || height <= 0) return {};
    return CropBitmap(screen_, Rect{left, top, left + width - 1, top + height - 1});
  }

  void CaptureScreenInto(Bitmap& target, int32_t left, int32_t top, int32_t width,
                         int32_t height) const override {
    const Rect taken{left, top, width, height};
    if (target && target.Bits() == deliveredTo_ && taken == delivered_) return;
    target = CaptureScreen(left, top, width, height);
    deliveredTo_ = target.Bits();
    delivered_ = taken;
  }

 private:
  Bitmap screen_;
  Rect window_;
  std::string title_;
  // The storage the last capture went to, and its rectangle (left, top, width, height).
  mutable const uint8_t* deliveredTo_ = nullptr;
  mutable Rect delivered_;
};

}  // namespace zephyrin::bench
