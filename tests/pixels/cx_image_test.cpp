/*
 * Checks an image kept as one memory block of header, palette and rows, with row 0 at the bottom
 * of the picture. Bitmaps are copied in, which normalises their depth to 1, 4, 8 or 24 bits, and
 * copied out again. Between the two, pixels are read and written, rows flipped and two images
 * compared by XOR. Writes to a palette image go through a cached search for the nearest entry,
 * which must be dropped whenever the palette changes.
 */
#include "pixels/cx_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using pixel_test::Gradient;

// Copies every stored row from the bottom one up, padding included, so that comparisons also
// notice stray writes past a row's last pixel. The image must not be empty, since row 0 would then
// be null.
std::vector<uint8_t> StoredBytes(const CxImage& image) {
  const uint8_t* first = image.PixelRow(0);
  return {first, first + image.Header().sizeImage};
}

// Sets only the first entries of the palette; colours must not hold more than the depth allows, 2
// for 1 bit or 16 for 4 bits.
Bitmap PaletteBitmap(int32_t width, int32_t height, uint16_t bits, std::vector<RgbQuad> colours) {
  Bitmap bitmap = Bitmap::Create(width, height, bits);
  for (size_t i = 0; i < colours.size(); ++i) bitmap.Palette()[i] = colours[i];
  return bitmap;
}

TEST(CxImage, CreateNormalisesTheDepthAndLaysOutTheBlock) {
  struct Case {
    int32_t width;
    int bitsAsked;
    uint16_t depth;
    uint32_t pitch;
    uint32_t colours;
  };
  // Depths round up to the next of 1, 4, 8 and 24, with 0 taken as 1 and 32 cut to 24. Rows are
  // padded to four bytes: 59 pixels of 3 bytes make 177, stored as 180, and 9 pixels of 4 bits
  // need 5 bytes, stored as 8.
  for (const Case& c : {Case{60, 24, 24, 180, 0}, Case{59, 24, 24, 180, 0}, Case{60, 32, 24, 180, 0},
                        Case{3, 16, 24, 12, 0}, Case{3, 15, 24, 12, 0}, Case{9, 0, 1, 4, 2}, Case{9, 1, 1, 4, 2},
                        Case{9, 2, 4, 8, 16}, Case{9, 3, 4, 8, 16}, Case{9, 4, 4, 8, 16}, Case{5, 5, 8, 8, 256},
                        Case{5, 8, 8, 8, 256}}) {
    CxImage image;
    ASSERT_TRUE(image.Create(c.width, 3, c.bitsAsked));
    const DibHeader& header = image.Header();
    EXPECT_EQ(header.bitCount, c.depth) << c.bitsAsked;
    EXPECT_EQ(image.RowPitch(), c.pitch) << c.width << "x" << c.bitsAsked;
    EXPECT_EQ(header.clrUsed, c.colours);
    EXPECT_EQ(image.IsPaletted(), c.colours != 0);
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, 3);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.sizeImage, c.pitch * 3);
    EXPECT_EQ(header.xPelsPerMeter, 3780);
    EXPECT_EQ(header.yPelsPerMeter, 3780);
    EXPECT_EQ(header.clrImportant, 0u);
    // One block: header, zeroed palette, rows.
    EXPECT_EQ(std::memcmp(image.DibBlock(), &header, 40), 0);
    // Each palette entry takes four bytes, so with 16 colours the rows start at byte 40 + 64 =
    // 104.
    EXPECT_EQ(image.PixelRow(0), image.DibBlock() + 40 + 4 * c.colours);
    EXPECT_EQ(image.PixelRow(2), image.PixelRow(0) + 2 * c.pitch);
    EXPECT_EQ(image.PixelRow(3), nullptr);
    for (uint32_t i = 0; i < 4 * c.colours; ++i) ASSERT_EQ(image.DibBlock()[40 + i], 0);
  }
}

TEST(CxImage, CreateFailuresLeaveTheImageEmptyWithTheirText) {
  struct Case {
    int32_t width;
    int32_t height;
    const char* error;
  };
  const char* const zero = "CxImage::Create : width and height must be greater than zero";
  for (const Case& c : {Case{10, 0, zero}, Case{0, 10, zero}, Case{-3, 5, zero}, Case{5, -3, zero},
                        Case{100000, 100000, "CXIMAGE_MAX_MEMORY exceeded"}}) {
    CxImage image;
    // The image is filled first, so that the failing call has something to discard: a failed
    // Create does not keep the previous picture.
    ASSERT_TRUE(image.Create(4, 4, 24));
    EXPECT_FALSE(image.Create(c.width, c.height, 24));
    EXPECT_STREQ(image.LastError(), c.error);
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.PixelRow(0), nullptr);
    EXPECT_FALSE(image.FlipRows());
    EXPECT_FALSE(image.ToBitmap());
  }
}

TEST(CxImage, CreateFromBitmapConvertsEachDepth) {
  // 32 bits: the fourth byte goes, the row is repadded for 24 bits.
  Bitmap wide = Gradient(59, 2, 32);
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(wide));
  EXPECT_EQ(image.BitsPerPixel(), 24);
  EXPECT_EQ(image.RowPitch(), 180u);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 59; ++x) {
      const uint8_t* source = wide.StoredRow(y) + 4 * x;
      ASSERT_EQ(image.ReadPixel(x, y), (RgbQuad{source[0], source[1], source[2], 0})) << x << "," << y;
    }
  }

  // Palette depths keep depth, palette and indices.
  Bitmap nibbles = PaletteBitmap(3, 1, 4, {{1, 2, 3, 0}, {4, 5, 6, 99}});
  nibbles.StoredRow(0)[0] = 0x10;  // x = 0 -> index 1, x = 1 -> index 0
  ASSERT_TRUE(image.CreateFromBitmap(nibbles));
  EXPECT_EQ(image.BitsPerPixel(), 4);
  EXPECT_TRUE(image.IsPaletted());
  // The entry's fourth byte, 99 in the source palette, reads back as 0.
  EXPECT_EQ(image.ReadPixel(0, 0), (RgbQuad{4, 5, 6, 0}));
  EXPECT_EQ(image.ReadPixel(1, 0), (RgbQuad{1, 2, 3, 0}));

  // A null bitmap empties the image; it is not a conversion failure.
  EXPECT_FALSE(image.CreateFromBitmap(Bitmap{}));
  EXPECT_TRUE(image.IsEmpty());
  // An earlier successful call or a null bitmap leaves no error text; callers must look at the
  // return value or IsEmpty.
  EXPECT_STREQ(image.LastError(), "");
}

TEST(CxImage, ReadPixelOutsideThePictureReadsTheBottomLeftPixel) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(Gradient(3, 2)));
  const RgbQuad origin = image.ReadPixel(0, 0);
  // If the two corners were equal, the checks below could not tell which pixel was read.
  EXPECT_NE(origin, image.ReadPixel(2, 1));
  for (const Point p : {Point{-1, 0}, Point{0, -1}, Point{3, 0}, Point{0, 2}, Point{INT32_MIN, INT32_MAX}}) {
    EXPECT_EQ(image.ReadPixel(p.x, p.y), origin) << p.x << "," << p.y;
  }
  // An empty image has no bottom left pixel to fall back on and gives the zero colour.
  EXPECT_EQ(CxImage{}.ReadPixel(0, 0), RgbQuad{});
}

TEST(CxImage, WritePixelPicksTheNearestPaletteEntryAndKeepsNeighbours) {
  // Entries 1 and 3 are the same colour: ties go to the lower index.
  const std::vector<RgbQuad> palette = {{0, 0, 0, 0}, {0, 0, 200, 0}, {200, 0, 0, 0}, {0, 0, 200, 0}};
  CxImage nibbles;
  ASSERT_TRUE(nibbles.CreateFromBitmap(PaletteBitmap(3, 1, 4, palette)));
  nibbles.WritePixel(0, 0, Rgb(190, 10, 0));  // nearest: red, index 1
  nibbles.WritePixel(1, 0, Rgb(0, 0, 150));   // nearest: blue, index 2
  nibbles.WritePixel(2, 0, Rgb(190, 10, 0));  // from the cache
  // The left pixel of a pair is the high nibble: index 1 at x = 0 and 2 at x = 1 make 0x12. Index
  // 1 rather than 3 shows the tie rule.
  EXPECT_EQ(nibbles.PixelRow(0)[0], 0x12);
  EXPECT_EQ(nibbles.PixelRow(0)[1], 0x10);
  // Overwriting index 2 with 0 must clear the old nibble and leave its neighbour's 1 alone.
  nibbles.WritePixel(1, 0, Rgb(0, 0, 0));
  EXPECT_EQ(nibbles.PixelRow(0)[0], 0x10);

  CxImage bits;
  ASSERT_TRUE(bits.CreateFromBitmap(PaletteBitmap(10, 1, 1, {{0, 0, 0, 0}, {255, 255, 255, 0}})));
  bits.WritePixel(0, 0, Rgb(250, 250, 250));
  bits.WritePixel(3, 0, Rgb(250, 250, 250));
  bits.WritePixel(9, 0, Rgb(200, 200, 200));
  // The leftmost pixel is the highest bit: x = 0 gives 0x80 and x = 3 gives 0x10, together 0x90.
  // In the next byte x = 9 is the second bit, 0x40.
  EXPECT_EQ(bits.PixelRow(0)[0], 0x90);
  EXPECT_EQ(bits.PixelRow(0)[1], 0x40);
  bits.WritePixel(0, 0, Rgb(10, 10, 10));
  EXPECT_EQ(bits.PixelRow(0)[0], 0x10);

  // Outside the picture nothing changes.
  const std::vector<uint8_t> before = StoredBytes(bits);
  // x = 10 lies just past the last pixel but still inside the padded row, so a missing range check
  // would show up as a changed padding bit.
  for (const Point p : {Point{-1, 0}, Point{10, 0}, Point{0, 1}, Point{0, -1}}) bits.WritePixel(p.x, p.y, 0xFFFFFF);
  EXPECT_EQ(StoredBytes(bits), before);
}

TEST(CxImage, NearestColourCacheDoesNotOutliveThePalette) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(PaletteBitmap(2, 1, 1, {{0, 0, 0, 0}, {0, 0, 255, 0}})));
  image.WritePixel(0, 0, Rgb(255, 0, 0));
  EXPECT_EQ(image.ReadPixel(0, 0), (RgbQuad{0, 0, 255, 0}));
  // The new palette has the same colours swapped. A cached answer of index 1 for red would now
  // write black.
  ASSERT_TRUE(image.CreateFromBitmap(PaletteBitmap(2, 1, 1, {{0, 0, 255, 0}, {0, 0, 0, 0}})));
  image.WritePixel(1, 0, Rgb(255, 0, 0));
  EXPECT_EQ(image.ReadPixel(1, 0), (RgbQuad{0, 0, 255, 0}));
}

TEST(CxImage, WritePixelStoresBlueGreenRedOn24Bits) {
  CxImage image;
  ASSERT_TRUE(image.Create(2, 2, 24));
  image.WritePixel(1, 1, Rgb(0x11, 0x22, 0x33));
  // Pixel x = 1 starts three bytes into the row.
  const uint8_t* pixel = image.PixelRow(1) + 3;
  EXPECT_EQ(pixel[0], 0x33);
  EXPECT_EQ(pixel[1], 0x22);
  EXPECT_EQ(pixel[2], 0x11);
}

TEST(CxImage, XorDifferenceOfIdenticalImagesIsBlack) {
  CxImage a;
  CxImage b;
  ASSERT_TRUE(a.CreateFromBitmap(Gradient(5, 3)));
  ASSERT_TRUE(b.CreateFromBitmap(Gradient(5, 3)));
  a.XorDifference(b, 0, 0, 0);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 5; ++x) ASSERT_EQ(a.ReadPixel(x, y), RgbQuad{});
  }
}

TEST(CxImage, XorDifferenceKeepsDifferencesAboveTheThreshold) {
  struct Case {
    uint8_t mine;
    uint8_t theirs;
    int32_t threshold;
    uint8_t result;
  };
  // A channel must differ by more than the threshold, in either direction, to survive: 100 against
  // 110 becomes 0, while 100 against 111 leaves 100 ^ 111 = 11. Green and blue are equal and so
  // always come out as 0.
  for (const Case& c : {Case{100, 110, 10, 0}, Case{110, 100, 10, 0}, Case{100, 111, 10, 100 ^ 111},
                        Case{111, 100, 10, 111 ^ 100}, Case{7, 7, 0, 0}, Case{7, 8, 0, 7 ^ 8}}) {
    CxImage a;
    CxImage b;
    ASSERT_TRUE(a.Create(1, 1, 24));
    ASSERT_TRUE(b.Create(1, 1, 24));
    a.WritePixel(0, 0, Rgb(c.mine, 50, 60));
    b.WritePixel(0, 0, Rgb(c.theirs, 50, 60));
    a.XorDifference(b, 0, 0, c.threshold);
    EXPECT_EQ(a.ReadPixel(0, 0), (RgbQuad{0, 0, c.result, 0})) << int{c.mine} << " vs " << int{c.theirs};
  }
}

TEST(CxImage, XorDifferenceOffsetsPairPixelsAndLeaveUnpairedOnesAlone) {
  struct Case {
    int32_t xOffset;
    int32_t yOffset;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{-1, 0}, Case{0, -2}, Case{5, 0}, Case{kMin, 0},
                        Case{0, kMin}, Case{kMin, kMin}, Case{kMax, 0}, Case{-2, kMax}}) {
    CxImage mine;
    CxImage other;
    ASSERT_TRUE(mine.CreateFromBitmap(Gradient(3, 3)));
    ASSERT_TRUE(other.CreateFromBitmap(Gradient(4, 3)));
    // XorDifference writes its result into the image it is called on, so the expected values need
    // an untouched copy.
    CxImage before;
    ASSERT_TRUE(before.CreateFromBitmap(Gradient(3, 3)));
    mine.XorDifference(other, c.xOffset, c.yOffset, 0);
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 3; ++x) {
        // Pixel (x, y) pairs with (x + xOffset, y + yOffset) of the other image. The sum is taken
        // in 64 bits because x + INT32_MAX would overflow; with offset (2, 0), column 2 looks for
        // column 4 of a picture 4 wide and stays as it was.
        const int64_t ox = int64_t{x} + c.xOffset;
        const int64_t oy = int64_t{y} + c.yOffset;
        const RgbQuad a = before.ReadPixel(x, y);
        RgbQuad expected = a;
        if (ox >= 0 && oy >= 0 && ox < 4 && oy < 3) {
          const RgbQuad b = other.ReadPixel(static_cast<int32_t>(ox), static_cast<int32_t>(oy));
          // XOR works on int, and a braced list refuses to narrow it back to a byte without the
          // cast.
          expected = {static_cast<uint8_t>(a.blue ^ b.blue), static_cast<uint8_t>(a.green ^ b.green),
                      static_cast<uint8_t>(a.red ^ b.red), 0};
        }
        ASSERT_EQ(mine.ReadPixel(x, y), expected) << "offset " << c.xOffset << "," << c.yOffset << " at " << x
                                                  << "," << y;
      }
    }
  }
}

TEST(CxImage, XorDifferenceOnAPaletteImageWritesNearestEntries) {
  const std::vector<RgbQuad> palette = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  Bitmap picture = PaletteBitmap(8, 1, 1, palette);
  picture.StoredRow(0)[0] = 0xF0;
  CxImage mine;
  CxImage other;
  ASSERT_TRUE(mine.CreateFromBitmap(picture));
  ASSERT_TRUE(other.CreateFromBitmap(picture));
  other.WritePixel(0, 0, 0);  // the only difference: white vs black, XOR is white
  mine.XorDifference(other, 0, 0, 0);
  // Pixels 1 to 3 are white in both images and cancel to black; only pixel 0 differs, and its
  // white is the highest bit.
  EXPECT_EQ(mine.PixelRow(0)[0], 0x80);
}

TEST(CxImage, FlipRowsReversesStoredRowsAndTwiceRestoresEveryByte) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(Gradient(5, 4)));  // 15 bytes of pixels, 1 of padding
  // Each row's padding byte gets its own mark, so the checks show that whole rows move and not
  // just their pixels.
  for (int32_t y = 0; y < 4; ++y) image.PixelRow(y)[15] = static_cast<uint8_t>(0xA0 + y);
  const std::vector<uint8_t> original = StoredBytes(image);
  const std::vector<uint8_t> topRow(image.PixelRow(3), image.PixelRow(3) + 16);
  ASSERT_TRUE(image.FlipRows());
  EXPECT_EQ(std::vector<uint8_t>(image.PixelRow(0), image.PixelRow(0) + 16), topRow);
  ASSERT_TRUE(image.FlipRows());
  EXPECT_EQ(StoredBytes(image), original);
}

TEST(CxImage, ToBitmapRoundTripKeepsDepthPaletteAndPixels) {
  std::vector<Bitmap> sources;
  sources.push_back(PaletteBitmap(5, 3, 4, {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}));
  // Byte 1 holds columns 2 and 3, so the rows carry index 1 next to 2, 3 and 4 and no two rows are
  // alike.
  for (int32_t y = 0; y < 3; ++y) sources.back().StoredRow(y)[1] = static_cast<uint8_t>(0x12 + y);
  sources.push_back(Gradient(5, 3, 32));
  for (const Bitmap& source : sources) {
    CxImage first;
    ASSERT_TRUE(first.CreateFromBitmap(source));
    const Bitmap copy = first.ToBitmap();
    ASSERT_TRUE(copy);
    // The depth is compared with the first image, not with the source, because a 32-bit source has
    // already become 24-bit there.
    EXPECT_EQ(copy.BitsPerPixel(), first.BitsPerPixel());
    CxImage second;
    ASSERT_TRUE(second.CreateFromBitmap(copy));
    // Only bytes that hold pixels are compared, without the padding: 5 pixels of 4 bits round up
    // to 3 bytes, and 5 of 24 bits make 15.
    const size_t rowBytes = (static_cast<size_t>(first.Width()) * first.BitsPerPixel() + 7) / 8;
    for (int32_t y = 0; y < first.Height(); ++y) {
      ASSERT_EQ(std::memcmp(first.PixelRow(y), second.PixelRow(y), rowBytes), 0) << "row " << y;
    }
    EXPECT_EQ(std::memcmp(first.DibBlock(), second.DibBlock(), 40 + 4 * first.Header().clrUsed), 0);
  }
}

}  // namespace
}  // namespace zephyrin
