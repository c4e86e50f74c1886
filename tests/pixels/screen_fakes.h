#pragma once
// A desktop with a screen picture, and a table of bitmap resources, for the capture tests.
#include <map>
#include <vector>

#include "platform/resources.h"
#include "tests/support/fake_ports.h"

namespace zephyrin::pixel_test {

// Windows come from the shared fake (Add); the screen's pixels from `screen`.
class ScreenDesktop : public fakes::FakeDesktop {
 public:
  Bitmap screen;                       // 24 or 32 bits, top-left at screen (0, 0)
  mutable std::vector<Rect> captures;  // every CaptureScreen call, as (left, top, width, height)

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

class ResourceTable : public Resources {
 public:
  std::map<int, Bitmap> bitmaps;

  Bitmap LoadBitmap(int resourceId) const override {
    const auto found = bitmaps.find(resourceId);
    return found == bitmaps.end() ? Bitmap{} : found->second.Clone();
  }
};

}  // namespace zephyrin::pixel_test
