/*
 * Loads bitmaps from this executable's resources and compares their stored bytes with known
 * pixels, then checks that ids without a bitmap give an empty result.
 */
#include "platform/win32/win32_resources.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/win32/test_resources.h"

namespace zephyrin {
namespace {

// Copies everything stored, row padding included, so the tests check the layout as well as the
// colours.
std::vector<uint8_t> StoredBytes(const Bitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.SizeBytes()};
}

TEST(Win32Resources, A24BitResourceComesBackByteForByte) {
  const Bitmap bitmap = Win32Resources().LoadBitmap(TEST_BITMAP_24);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.BitsPerPixel(), 24);
  // Three pixels take 9 bytes, padded to 12, so two rows make 24.
  EXPECT_EQ(StoredBytes(bitmap),
            (std::vector<uint8_t>{0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02, 0x01, 0, 0, 0,
                                  0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0, 0, 0}));
}

TEST(Win32Resources, APaletteResourceIsExpandedThroughItsPalette) {
  const Bitmap bitmap = Win32Resources().LoadBitmap(TEST_BITMAP_8);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap.BitsPerPixel(), 24);
  EXPECT_TRUE(bitmap.Palette().empty());
  // Stored bottom row 0, 1 then top row 1, 0; entry 0 is blue 11 green 22 red 33.
  EXPECT_EQ(StoredBytes(bitmap), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0, 0, 0x44, 0x55,
                                                       0x66, 0x11, 0x22, 0x33, 0, 0}));
}

TEST(Win32Resources, MissingAndInvalidIdsGiveTheNullBitmap) {
  const Win32Resources resources;
  // -5 and 70000 don't fit a 16-bit resource id, and TEST_DIALOG exists but as another type.
  for (const int id : {999, 0, -5, 70000, TEST_DIALOG}) EXPECT_FALSE(resources.LoadBitmap(id)) << id;
}

}  // namespace
}  // namespace zephyrin
