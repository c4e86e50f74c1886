#include "resources/art/ico_file.h"

#include <gtest/gtest.h>

#include "resources/art/byte_io.h"
#include "resources/art/canvas.h"

namespace zephyrin {
namespace {

TEST(IcoFile, DirectoryPointsAtEachImageWithItsColoursAndMask) {
  std::vector<Bitmap> images;
  for (const int size : {32, 16}) {
    Bitmap image = Bitmap::Create(size, size, 32);  // transparent
    Canvas(image).SetPixel(1, 0, Rgb(10, 20, 30), 255);  // opaque pixel in the top row
    images.push_back(std::move(image));
  }
  const std::vector<uint8_t> bytes = EncodeIco(images);
  const ByteReader in(bytes);
  ASSERT_GE(bytes.size(), 6u + 2 * 16u);
  EXPECT_EQ(in.U16(0), 0);
  EXPECT_EQ(in.U16(2), 1);
  ASSERT_EQ(in.U16(4), 2);
  uint32_t expectedOffset = 6 + 2 * 16;
  for (int i = 0; i < 2; ++i) {
    const uint32_t entry = 6 + 16 * i;
    const int size = i == 0 ? 32 : 16;
    const uint32_t maskPitch = 4;
    const uint32_t length = 40 + size * size * 4 + maskPitch * size;
    EXPECT_EQ(in.U8(entry), size);
    EXPECT_EQ(in.U16(entry + 6), 32);
    EXPECT_EQ(in.U32(entry + 8), length);
    const uint32_t at = in.U32(entry + 12);
    EXPECT_EQ(at, expectedOffset);
    expectedOffset += length;
    EXPECT_EQ(in.I32(at + 4), size);
    EXPECT_EQ(in.I32(at + 8), 2 * size);  // colours and mask
    // The top row is stored last among the colour rows, and last among the mask rows.
    const uint32_t topColours = at + 40 + (size - 1) * size * 4;
    EXPECT_EQ(in.U32(topColours + 4), 0xFF0A141Eu);  // pixel 1: B 30, G 20, R 10, opacity 255
    const uint32_t topMask = at + 40 + size * size * 4 + (size - 1) * maskPitch;
    EXPECT_EQ(in.U8(topMask), 0xBF);  // every pixel transparent except pixel 1
    EXPECT_EQ(in.U8(topMask - maskPitch), 0xFF);
  }
  EXPECT_EQ(bytes.size(), expectedOffset);
}

TEST(IcoFile, RejectsWhatAnIconCannotHold) {
  EXPECT_TRUE(EncodeIco({}).empty());
  std::vector<Bitmap> notSquare;
  notSquare.push_back(Bitmap::Create(16, 8, 32));
  EXPECT_TRUE(EncodeIco(notSquare).empty());
  std::vector<Bitmap> palette;
  palette.push_back(Bitmap::Create(16, 16, 8));
  EXPECT_TRUE(EncodeIco(palette).empty());
}

}  // namespace
}  // namespace zephyrin
