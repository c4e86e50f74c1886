/*
 * Tests turning bitmaps into BMP bytes and back, in memory and through files on disk. Most tests
 * start from one small sample picture and either compare the decoded pixels with it or damage its
 * encoded bytes and expect an empty bitmap. Header fields are changed by their byte offset in the
 * file, where 54 bytes of headers come before the rows.
 */
#include "resources/art/bmp_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "resources/art/canvas.h"

namespace zephyrin {
namespace {

// A 5x3 picture (odd width, so rows carry padding) with a different colour in every pixel.
Bitmap Sample(uint16_t bits = 24) {
  // The largest values are 4 * 50 = 200 and 2 * 80 = 160, so the casts below lose nothing and no
  // two pixels share a colour.
  Bitmap bitmap = Bitmap::Create(5, 3, bits);
  Canvas canvas(bitmap);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) canvas.SetPixel(x, y, Rgb(static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 80), 7));
  return bitmap;
}

// Depth is left out of the comparison, so a picture that was 32-bit can be checked against a
// 24-bit one. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSamePixels(const Bitmap& actual, const Bitmap& expected) {
  ASSERT_TRUE(actual);
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) ASSERT_EQ(PixelOf(actual, x, y), PixelOf(expected, x, y)) << x << "," << y;
}

// Writes the lowest byte first. The four bytes must already exist, as the vector is not grown.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(BmpFile, WritesA24BitBottomUpFileThatReadsBackTheSamePixels) {
  const Bitmap sample = Sample();
  const std::vector<uint8_t> bytes = EncodeBmp(sample);
  ASSERT_EQ(bytes.size(), 54u + 16u * 3u);  // rows of 15 bytes padded to 16
  EXPECT_EQ(bytes[28], 24);
  // The first stored row is the picture's bottom row: pixel (1, 2) is red 50, green 160.
  EXPECT_EQ(bytes[54 + 3 + 1], 160);
  // Bytes run blue, green, red, so after the 3 bytes of pixel 0 the red of pixel 1 is at 54 + 3 +
  // 2 = 59.
  EXPECT_EQ(bytes[54 + 3 + 2], 50);
  const Bitmap read = DecodeBmp(bytes);
  EXPECT_EQ(read.BitsPerPixel(), 24);
  ExpectSamePixels(read, sample);

  // 32-bit and palette bitmaps are written as their 24-bit colours.
  ExpectSamePixels(DecodeBmp(EncodeBmp(Sample(32))), sample);
  Bitmap mono = Bitmap::Create(9, 2, 1);
  // RgbQuad starts with blue, so 1, 2, 3 is expected back as Rgb(3, 2, 1).
  mono.Palette()[1] = RgbQuad{1, 2, 3, 0};
  // Stored rows count from the bottom, so row 1 of 2 is the top one. Eight pixels share a byte
  // with the leftmost in the highest bit, which puts pixel 8 at 0x80 of byte 1.
  mono.StoredRow(1)[1] = 0x80;  // pixel 8 of the top row
  const Bitmap monoRead = DecodeBmp(EncodeBmp(mono));
  ASSERT_TRUE(monoRead);
  EXPECT_EQ(PixelOf(monoRead, 8, 0), Rgb(3, 2, 1));
  EXPECT_EQ(PixelOf(monoRead, 7, 0), Rgb(0, 0, 0));
}

TEST(BmpFile, Reads32BitAndTopDownFiles) {
  // Build a 32-bit top-down file from the 24-bit one's pixels.
  const Bitmap sample = Sample();
  std::vector<uint8_t> bytes = EncodeBmp(sample);
  bytes.resize(54);
  // A negative height marks the rows as stored from the top down, so the loop below starts with y
  // = 0.
  PutU32(bytes, 22, static_cast<uint32_t>(-3));
  // A row now takes 5 * 4 = 20 bytes, already a multiple of 4, so the loop adds no padding.
  bytes[28] = 32;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const Colour c = PixelOf(sample, x, y);
      bytes.insert(bytes.end(), {BlueOf(c), GreenOf(c), RedOf(c), 0xFF});
    }
  }
  ExpectSamePixels(DecodeBmp(bytes), sample);
}

TEST(BmpFile, RejectsMalformedFilesWithoutReadingPastThem) {
  const std::vector<uint8_t> good = EncodeBmp(Sample());
  // Every truncation of a good file is rejected.
  for (size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(DecodeBmp(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(size)))) << size;

  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int width;  // bytes written
  };
  for (const Case c : {Case{"magic", 0, 'X', 1}, Case{"data offset past the end", 10, 1000, 4},
                       Case{"data offset inside the header", 10, 20, 4}, Case{"small info header", 14, 12, 4},
                       Case{"zero width", 18, 0, 4}, Case{"negative width", 18, 0xFFFFFFFB, 4},
                       Case{"zero height", 22, 0, 4}, Case{"huge height", 22, 0x7FFFFFFF, 4},
                       Case{"two planes", 26, 2, 2}, Case{"16 bits", 28, 16, 2}, Case{"8 bits", 28, 8, 2},
                       Case{"run-length compressed", 30, 1, 4}, Case{"24-bit bit fields", 30, 3, 4}}) {
    // Every case starts from a fresh copy, so exactly one field is wrong at a time.
    std::vector<uint8_t> bad = good;
    for (int i = 0; i < c.width; ++i) bad[c.at + i] = static_cast<uint8_t>(c.value >> (8 * i));
    EXPECT_FALSE(DecodeBmp(bad)) << c.what;
  }
}

TEST(BmpFile, FilesOnDisk) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zephyrin_bmp_file_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "sample.bmp").string();
  ASSERT_TRUE(WriteBmpFile(Sample(), path));
  ExpectSamePixels(ReadBmpFile(path), Sample());
  EXPECT_FALSE(ReadBmpFile((dir / "missing.bmp").string()));
  EXPECT_FALSE(WriteBmpFile(Sample(), (dir / "no" / "such" / "folder.bmp").string()));
  // The same path was written successfully above, so only the empty bitmap can be the reason for
  // the refusal.
  EXPECT_FALSE(WriteBmpFile(Bitmap{}, path));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zephyrin
