#include "resources/art/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "resources/art/skin.h"

namespace zephyrin {
namespace {

TEST(Canvas, CoordinatesCountFromTheTopOfTheStoredPicture) {
  Bitmap bitmap = Bitmap::Create(3, 2, 24);
  Canvas canvas(bitmap);
  canvas.SetPixel(2, 0, Rgb(1, 2, 3));
  const uint8_t* p = bitmap.TopRow(0) + 2 * 3;
  EXPECT_EQ(p[0], 3);  // blue, green, red
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 1);
  EXPECT_EQ(canvas.Pixel(2, 0), Rgb(1, 2, 3));
  EXPECT_EQ(PixelOf(bitmap, 2, 0), Rgb(1, 2, 3));
  canvas.SetPixel(3, 0, Rgb(9, 9, 9));  // outside: ignored
  EXPECT_EQ(canvas.Pixel(3, 0), 0u);
}

TEST(Canvas, BlendsOverOpaqueAndTransparentPixels) {
  Bitmap icon = Bitmap::Create(2, 1, 32);  // transparent
  Canvas canvas(icon);
  canvas.SetPixel(1, 0, Rgb(0, 0, 0), 255);
  canvas.Blend(0, 0, Rgb(200, 100, 50), 0.5);
  canvas.Blend(1, 0, Rgb(200, 100, 50), 0.5);
  // Over nothing the colour stays whole and half opaque; over opaque black it is mixed.
  EXPECT_EQ(canvas.Pixel(0, 0), Rgb(200, 100, 50));
  EXPECT_EQ(canvas.Opacity(0, 0), 128);
  EXPECT_EQ(canvas.Pixel(1, 0), Rgb(100, 50, 25));
  EXPECT_EQ(canvas.Opacity(1, 0), 255);
}

TEST(Canvas, HardEdgesLeaveOnlyExactColours) {
  Bitmap bitmap = Bitmap::Create(20, 20, 24);
  Canvas canvas(bitmap);
  canvas.FillCircle(10, 10, 6.3, Rgb(200, 10, 10), Edge::kHard);
  canvas.DrawLine({0, 0}, {19, 13}, 1.7, Rgb(10, 200, 10), Edge::kHard);
  int circle = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const Colour c = canvas.Pixel(x, y);
      EXPECT_TRUE(c == 0 || c == Rgb(200, 10, 10) || c == Rgb(10, 200, 10)) << x << "," << y;
      circle += c == Rgb(200, 10, 10);
    }
  }
  EXPECT_GT(circle, 80);
}

TEST(Canvas, AWindowOfAPictureHoldsThePixelsOfTheWholePicture) {
  // The origin is in device pixels: across the button panel and the status bar at 96 and 144 dpi.
  for (const auto& [dpi, origin] : {std::pair{96, Point{150, 290}}, std::pair{144, Point{223, 433}}}) {
    const Bitmap whole = DrawSkin(dpi);
    Bitmap window = Bitmap::Create(40, 30, 24);
    Canvas canvas(window, origin, dpi / 96.0);
    PaintSkin(canvas);
    const Bitmap expected = Crop(whole, origin.x, origin.y, 40, 30);
    EXPECT_EQ(std::memcmp(window.Bits(), expected.Bits(), expected.SizeBytes()), 0) << dpi;
  }
}

TEST(Canvas, AdjacentRectanglesTileTheDevicePixelsAtAnyScale) {
  // Logical rectangles [i, i+1) side by side; device edges at i x scale rounded, halves up.
  struct Case {
    double scale;
    std::vector<int> widths;
  };
  const Case cases[] = {{1.25, {1, 2, 1, 1, 1, 2, 1, 1}}, {1.5, {2, 1, 2, 1, 2, 1, 2, 1}},
                        {1.75, {2, 2, 1, 2, 2, 2, 1, 2}}};
  constexpr Colour kBackground = Rgb(1, 2, 3);
  for (const Case& c : cases) {
    Bitmap bitmap = Bitmap::Create(20, 2, 24);
    Canvas canvas(bitmap, {}, c.scale);
    canvas.Clear(kBackground);
    for (int i = 0; i < 8; ++i) canvas.FillRect(i, 0, 1, 1, Rgb(20 * (i + 1), 0, 0));
    int x = 0;
    for (int i = 0; i < 8; ++i)
      for (int n = 0; n < c.widths[i]; ++n, ++x)
        EXPECT_EQ(canvas.Pixel(x, 0), Rgb(20 * (i + 1), 0, 0)) << "scale " << c.scale << " x " << x;
    for (; x < 20; ++x) EXPECT_EQ(canvas.Pixel(x, 0), kBackground) << "scale " << c.scale << " x " << x;
  }
}

TEST(Canvas, ScaledCanvasesRoundLikeThePlatformAndKeepDevicePixelAccess) {
  Bitmap bitmap = Bitmap::Create(6, 4, 24);
  Canvas canvas(bitmap, {}, 2);
  EXPECT_EQ(canvas.Width(), 6);
  canvas.SetPixel(3, 1, Rgb(9, 8, 7));  // one bitmap pixel, not a 2x2 block
  EXPECT_EQ(PixelOf(bitmap, 3, 1), Rgb(9, 8, 7));
  EXPECT_EQ(PixelOf(bitmap, 2, 1), 0u);
  EXPECT_EQ(PixelOf(bitmap, 3, 2), 0u);
  // 120 x 98 / 96 is 122.5, a hair below it in doubles; the platform rounds it up.
  EXPECT_EQ(Canvas(bitmap, {}, 98 / 96.0).ToDevice(120), 123);
  EXPECT_EQ(Canvas(bitmap, {}, 1.25).ToDevice(-3), -4);  // -3.75
}

TEST(Canvas, ShapesAreSmoothedOverOneDevicePixel) {
  // A white disc of radius 3.3 at (5, 5) on a scale-3 canvas: centre (15, 15), radius 9.9
  // device pixels; a pixel's coverage is how far its centre lies inside, plus a half, in 0..1.
  Bitmap bitmap = Bitmap::Create(30, 30, 24);
  Canvas canvas(bitmap, {}, 3);
  canvas.FillCircle(5, 5, 3.3, Rgb(255, 255, 255));
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const double inside = 9.9 - std::hypot(x + 0.5 - 15, y + 0.5 - 15);
      const double expected = 255 * std::clamp(0.5 + inside, 0.0, 1.0);
      EXPECT_NEAR(RedOf(canvas.Pixel(x, y)), expected, 1.0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace zephyrin
