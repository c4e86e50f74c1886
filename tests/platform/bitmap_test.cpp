/*
 * Checks how a bitmap's pixels lie in memory: rows padded to a multiple of four bytes, a palette
 * sized by the depth, and the bottom row stored first.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

TEST(Bitmap, CreateGivesBlackPaddedRowsOfTheDepth) {
  struct Case {
    int32_t width;
    uint16_t bits;
    uint32_t pitch;
    size_t palette;
  };
  // 59 pixels of 24 bits take 177 bytes, padded to 180; 9 pixels of 4 bits need 5 bytes, padded to
  // 8.
  for (const Case& c : {Case{59, 24, 180, 0}, Case{60, 24, 180, 0}, Case{3, 32, 12, 0}, Case{9, 1, 4, 2},
                        Case{9, 4, 8, 16}, Case{5, 8, 8, 256}}) {
    const Bitmap bitmap = Bitmap::Create(c.width, 2, c.bits);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap.RowPitch(), c.pitch) << c.width << "x" << c.bits;
    EXPECT_EQ(bitmap.Palette().size(), c.palette);
    for (size_t i = 0; i < bitmap.SizeBytes(); ++i) ASSERT_EQ(bitmap.Bits()[i], 0);
  }
}

TEST(Bitmap, InvalidSizesAndDepthsGiveTheNullBitmap) {
  EXPECT_FALSE(Bitmap::Create(0, 5, 24));
  EXPECT_FALSE(Bitmap::Create(5, -1, 24));
  EXPECT_FALSE(Bitmap::Create(5, 5, 16));
  EXPECT_FALSE(Bitmap{});
}

TEST(Bitmap, CloneIsADeepCopyAndTopRowCountsFromTheTop) {
  Bitmap original = Bitmap::Create(2, 3, 24);
  original.TopRow(0)[0] = 7;  // top row = stored row 2
  const Bitmap copy = original.Clone();
  // Written only after cloning: if the two shared pixels, the copy would read 9 as well.
  original.TopRow(0)[0] = 9;
  EXPECT_EQ(copy.StoredRow(2)[0], 7);
  EXPECT_EQ(original.StoredRow(2)[0], 9);
}

}  // namespace
}  // namespace zephyrin
