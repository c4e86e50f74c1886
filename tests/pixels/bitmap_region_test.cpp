/*
 * Checks cutting a rectangle out of a bitmap, sizing that cut, and hashing the same rectangle in
 * place. The rectangles include their right and bottom edges and may reach past the picture, where
 * pixels count as black. The crop is checked against its source pixel by pixel, and the region
 * hash is then checked against the hash of that crop.
 */
#include "pixels/bitmap_region.h"

#include <gtest/gtest.h>

#include "pixels/bitmap_hash.h"
#include "pixels/pixel_hash.h"
#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using pixel_test::ColourAt;
using pixel_test::Gradient;

TEST(CaptureSize, RightAndBottomAreInclusive) {
  struct Case {
    Rect rect;
    std::optional<PixelSize> size;
  };
  // A side is last - first + 1, so {-3, -2, 0, 0} gives 4 by 3. The extreme cases would fool
  // 32-bit arithmetic: from INT32_MAX to INT32_MIN the difference wraps to 1 and passes for a
  // width of 2.
  for (const Case& c : {Case{{5, 5, 5, 5}, PixelSize{1, 1}}, Case{{0, 0, 799, 599}, PixelSize{800, 600}},
                        Case{{-3, -2, 0, 0}, PixelSize{4, 3}}, Case{{5, 5, 4, 5}, std::nullopt},
                        Case{{5, 5, 5, 4}, std::nullopt}, Case{{INT32_MAX, 0, INT32_MIN, 0}, std::nullopt},
                        Case{{INT32_MIN, 0, INT32_MAX, 0}, std::nullopt},
                        Case{{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, std::nullopt},
                        Case{{0, 0, 8192, 8191}, std::nullopt}, Case{{0, 0, 8191, 8191}, PixelSize{8192, 8192}}}) {
    EXPECT_EQ(CaptureSize(c.rect), c.size) << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                           << c.rect.bottom;
  }
}

TEST(CropBitmap, CopiesTheRectangleAndBlackensWhatLiesOutside) {
  for (const uint16_t bits : {uint16_t{24}, uint16_t{32}}) {
    const Bitmap source = Gradient(4, 3, bits);
    const Rect rect{-2, -1, 4, 2};  // reaches one column right and 2 left, one row above
    const Bitmap crop = CropBitmap(source, rect);
    ASSERT_TRUE(crop);
    EXPECT_EQ(BitmapSize(crop), (PixelSize{7, 4}));
    EXPECT_EQ(crop.BitsPerPixel(), bits);
    for (int32_t y = 0; y < 4; ++y) {
      for (int32_t x = 0; x < 7; ++x) {
        // The rectangle starts at (-2, -1), so crop pixel (2, 1) is source pixel (0, 0).
        const int32_t sx = x + rect.left;
        const int32_t sy = y + rect.top;
        const bool inside = sx >= 0 && sy >= 0 && sx < 4 && sy < 3;
        ASSERT_EQ(ColourAt(crop, x, y), inside ? ColourAt(source, sx, sy) : Colour{0}) << x << "," << y;
      }
    }
  }
}

TEST(CropBitmap, PalettePicturesKeepPaletteAndRepackIndices) {
  Bitmap source = Bitmap::Create(5, 1, 4);
  source.Palette()[3] = {9, 9, 9, 0};
  // Columns 0 to 4 hold indices 1 to 5, the left pixel of each pair in the high nibble.
  source.TopRow(0)[0] = 0x12;
  source.TopRow(0)[1] = 0x34;
  source.TopRow(0)[2] = 0x50;
  const Bitmap crop = CropBitmap(source, {1, 0, 5, 0});  // odd start: every nibble moves
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop.BitsPerPixel(), 4);
  EXPECT_EQ(crop.Palette()[3], (RgbQuad{9, 9, 9, 0}));
  EXPECT_EQ(crop.TopRow(0)[0], 0x23);
  EXPECT_EQ(crop.TopRow(0)[1], 0x45);
  EXPECT_EQ(crop.TopRow(0)[2], 0x00);  // column 5 lies outside
}

TEST(CropBitmap, NullSourceOrInvertedRectangleGiveTheNullBitmap) {
  EXPECT_FALSE(CropBitmap(Bitmap{}, {0, 0, 1, 1}));
  EXPECT_FALSE(CropBitmap(Gradient(3, 3), {2, 0, 1, 1}));
  EXPECT_FALSE(CropBitmap(Gradient(3, 3), {0, 2, 1, 1}));
}

TEST(HashBitmapRegion, EqualsTheHashOfTheCrop) {
  // Besides rectangles inside and across the edges, three miss the 6 by 4 picture altogether and
  // the last two are inverted; for those the crop is null and both hashes must still agree.
  const Rect rects[] = {{0, 0, 5, 3},   {1, 1, 3, 2},   {2, 2, 2, 2},     {-2, -1, 2, 1}, {3, 2, 8, 6},
                        {-3, -3, 9, 7}, {7, 0, 9, 2},   {0, 5, 2, 6},     {-5, 0, -1, 2}, {3, 1, 2, 1},
                        {0, 0, 0, -1}};
  for (const uint16_t bits : {uint16_t{24}, uint16_t{32}}) {
    const Bitmap source = Gradient(6, 4, bits);
    for (const Rect& r : rects) {
      EXPECT_EQ(HashBitmapRegion(source, r), HashBitmap(CropBitmap(source, r)))
          << bits << " bits, " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
  }
  EXPECT_EQ(HashBitmapRegion(Bitmap{}, {0, 0, 1, 1}), kPixelHashSeed);
}

TEST(HashBitmapRegion, OnePixelCoversItsThreeBytes) {
  const Bitmap source = Gradient(4, 4, 32);
  // Row 2, column 1 at four bytes a pixel; the fourth byte stays out of the hash.
  const uint8_t* pixel = source.TopRow(2) + 4 * 1;
  const std::array<uint8_t, 3> bytes = {pixel[0], pixel[1], pixel[2]};
  EXPECT_EQ(HashBitmapRegion(source, {1, 2, 1, 2}), PixelHash(bytes));
}

}  // namespace
}  // namespace zephyrin
