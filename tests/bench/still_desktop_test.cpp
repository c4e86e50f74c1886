#include "bench/still_desktop.h"

#include <gtest/gtest.h>

#include "tests/pixels/test_pictures.h"

namespace zephyrin::bench {
namespace {

using pixel_test::ColourAt;
using pixel_test::Paint;

constexpr int32_t kScreenWidth = 40;
constexpr int32_t kScreenHeight = 30;

// The screen's colour at a screen point; black off the screen.
Colour Expected(const Bitmap& screen, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height()) return Rgb(0, 0, 0);
  return ColourAt(screen, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void ExpectCaptureOf(const Bitmap& screen, const Bitmap& capture, int32_t left, int32_t top, int32_t width,
                     int32_t height) {
  ASSERT_TRUE(capture);
  ASSERT_EQ(capture.Width(), width);
  ASSERT_EQ(capture.Height(), height);
  ASSERT_EQ(capture.BitsPerPixel(), screen.BitsPerPixel());
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      ASSERT_EQ(ColourAt(capture, x, y), Expected(screen, int64_t{left} + x, int64_t{top} + y))
          << "at " << x << "," << y << " of the capture from " << left << "," << top;
    }
  }
}

class StillDesktopTest : public ::testing::Test {
 protected:
  // No pixel of the gradient is black at this size, so black shows where the screen ends.
  StillDesktop desktop{pixel_test::Gradient(kScreenWidth, kScreenHeight), 20, 15, "game"};
};

TEST_F(StillDesktopTest, CapturesAnyRectangleWithBlackOffTheScreen) {
  struct Case {
    int32_t left, top, width, height;
  };
  for (const Case& c : {Case{0, 0, kScreenWidth, kScreenHeight}, Case{5, 7, 9, 4}, Case{-3, -2, 8, 6},
                        Case{35, 26, 10, 9}, Case{-5, -5, kScreenWidth + 10, kScreenHeight + 10},
                        Case{50, 3, 4, 4}, Case{3, -20, 4, 4}, Case{2147483600, 0, 5, 2}}) {
    Bitmap capture;
    desktop.CaptureScreenInto(capture, c.left, c.top, c.width, c.height);
    ExpectCaptureOf(desktop.Screen(), capture, c.left, c.top, c.width, c.height);
    ExpectCaptureOf(desktop.Screen(), desktop.CaptureScreen(c.left, c.top, c.width, c.height), c.left, c.top,
                    c.width, c.height);
  }
}

TEST_F(StillDesktopTest, EveryCaptureCopiesAgainIntoStorageThatFits) {
  Bitmap target;
  desktop.CaptureScreenInto(target, 4, 5, 10, 8);
  const uint8_t* const storage = target.Bits();
  // What the target holds is written over by the next capture of the same rectangle.
  Paint(target, 0, 0, Rgb(0, 0, 0));
  Paint(target, 9, 7, Rgb(0, 0, 0));
  desktop.CaptureScreenInto(target, 4, 5, 10, 8);
  EXPECT_EQ(target.Bits(), storage);
  ExpectCaptureOf(desktop.Screen(), target, 4, 5, 10, 8);
  // Another place of the same size, partly off the screen, in the same storage.
  desktop.CaptureScreenInto(target, 35, -2, 10, 8);
  EXPECT_EQ(target.Bits(), storage);
  ExpectCaptureOf(desktop.Screen(), target, 35, -2, 10, 8);
}

TEST_F(StillDesktopTest, TargetsOfAnotherSizeOrDepthAreReplaced) {
  Bitmap target = Bitmap::Create(10, 8, 32);
  desktop.CaptureScreenInto(target, 1, 1, 10, 8);
  ExpectCaptureOf(desktop.Screen(), target, 1, 1, 10, 8);
  desktop.CaptureScreenInto(target, 1, 1, 11, 8);
  ExpectCaptureOf(desktop.Screen(), target, 1, 1, 11, 8);
  desktop.CaptureScreenInto(target, 1, 1, 0, 8);
  EXPECT_FALSE(target);
}

}  // namespace
}  // namespace zephyrin::bench
