#include "resources/art/canvas.h"

#include <gtest/gtest.h>

#include <cstring>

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
  const Bitmap whole = DrawSkin();
  Bitmap window = Bitmap::Create(40, 30, 24);
  Canvas canvas(window, {150, 290});  // across the button panel, the status bar and the ticker field
  PaintSkin(canvas);
  const Bitmap expected = Crop(whole, 150, 290, 40, 30);
  EXPECT_EQ(std::memcmp(window.Bits(), expected.Bits(), expected.SizeBytes()), 0);
}

}  // namespace
}  // namespace zephyrin
