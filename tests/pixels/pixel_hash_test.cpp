/*
 * Pins the pixel hash twice over: exact values at compile time, then at run time the agreement
 * between the ways of computing it. Split, wide and zero-run updates are compared with a plainer
 * route over the same bytes. Hashes of pictures are compared with those of a hand-written byte
 * list or of the same picture held as a CxImage, and palette or empty pictures have to give the
 * seed.
 */
#include "pixels/pixel_hash.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "pixels/cx_image.h"
#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

constexpr std::array<uint8_t, 3> kAbc = {'a', 'b', 'c'};
static_assert(PixelHash(kAbc) == 0xA6FFBCB0u, "complemented after every byte, no final XOR");
static_assert(PixelHash(std::span<const uint8_t>{}) == 0xFFFFFFFFu);
// Entry 128 of a reflected CRC-32 table is the polynomial itself, so a wrong polynomial or bit
// order fails here.
static_assert(kPixelHashTable[1] == 0x77073096u && kPixelHashTable[128] == 0xEDB88320u &&
              kPixelHashTable[255] == 0x2D02EF8Du);

TEST(PixelHash, UpdateContinuesARunningHash) {
  const std::vector<uint8_t> bytes = {0, 1, 2, 250, 251, 252, 7};
  for (size_t split = 0; split <= bytes.size(); ++split) {
    const std::span<const uint8_t> all(bytes);
    EXPECT_EQ(PixelHashUpdate(PixelHash(all.first(split)), all.subspan(split)), PixelHash(all)) << split;
  }
}

TEST(PixelHash, WideUpdateEqualsTheByteAtATimeOne) {
  std::mt19937 random(7);
  std::vector<uint8_t> bytes(3003);  // room for the longest part at the largest offset
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  for (const size_t length : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16},
                              size_t{17}, size_t{63}, size_t{408}, size_t{2999}}) {
    const uint32_t start = static_cast<uint32_t>(random());
    // Offsets 1 and 3 shift the start off the alignment that offset 0 has. The longest part ends
    // at 3 + 2999 = 3002 of the 3003 bytes.
    for (const size_t offset : {size_t{0}, size_t{1}, size_t{3}}) {
      const std::span<const uint8_t> part(bytes.data() + offset, length);
      EXPECT_EQ(PixelHashUpdateWide(start, part), PixelHashUpdateBytewise(start, part)) << length << " " << offset;
    }
    const std::vector<uint8_t> zeros(length + 1500, 0);
    EXPECT_EQ(PixelHashUpdateZeros(start, zeros.size()), PixelHashUpdateBytewise(start, zeros)) << length;
  }
}

TEST(PixelHash, IsAffineInTheInputBits) {
  // hash(x ^ d) == hash(x) ^ hash(d) ^ hash(0) for inputs of one length: what lets a picture be
  // steered to a chosen hash by flipping low bits.
  const std::vector<uint8_t> x = {0x12, 0xC9, 0x6C, 0x00, 0x80};
  const std::vector<uint8_t> d = {0x01, 0x00, 0x01, 0x01, 0x00};
  const std::vector<uint8_t> zero(5, 0);
  std::vector<uint8_t> flipped(5);
  // For one length every hash carries the same constant. The three on the right XOR down to one,
  // which matches the left.
  for (size_t i = 0; i < 5; ++i) flipped[i] = x[i] ^ d[i];
  EXPECT_EQ(PixelHash(flipped), PixelHash(x) ^ PixelHash(d) ^ PixelHash(zero));
}

TEST(PixelHash, ImageRowsRunTopDownWithoutPadding) {
  // 1 x 2 picture: each stored row is 3 bytes of pixel and 1 of padding.
  CxImage image;
  ASSERT_TRUE(image.Create(1, 2, 24));
  image.WritePixel(0, 1, Rgb(3, 2, 1));  // top row: blue 1, green 2, red 3
  image.WritePixel(0, 0, Rgb(6, 5, 4));  // bottom row
  const std::array<uint8_t, 6> expected = {1, 2, 3, 4, 5, 6};
  // Unequal padding in the two rows, and the later change to one of them, would alter the hash if
  // padding reached it.
  image.PixelRow(0)[3] = 0xAA;
  image.PixelRow(1)[3] = 0x55;
  EXPECT_EQ(PixelHash(image), PixelHash(expected));
  image.PixelRow(1)[3] = 0x00;
  EXPECT_EQ(PixelHash(image), PixelHash(expected));
}

TEST(PixelHash, PaletteAndEmptyPicturesAreNotHashed) {
  CxImage palette;
  ASSERT_TRUE(palette.Create(2, 2, 8));
  // The seed comes back as if no byte had been fed in, so a match on it says nothing about the
  // picture's contents.
  EXPECT_EQ(PixelHash(palette), kPixelHashSeed);
  EXPECT_EQ(PixelHash(CxImage{}), kPixelHashSeed);
  EXPECT_EQ(HashBitmap(Bitmap::Create(2, 2, 8)), kPixelHashSeed);
  EXPECT_EQ(HashBitmap(Bitmap{}), kPixelHashSeed);
}

TEST(PixelHash, BitmapHashIsTheHashOfItsImage) {
  // Five pixels take 15 bytes at 24 bits, which needs padding, and 20 at 32 bits, which does not.
  for (const uint16_t bits : {uint16_t{24}, uint16_t{32}}) {
    const Bitmap bitmap = pixel_test::Gradient(5, 3, bits);
    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(bitmap));
    EXPECT_EQ(HashBitmap(bitmap), PixelHash(image)) << bits;
  }
}

}  // namespace
}  // namespace zephyrin
