// The learned pictures' folder beside the program: what is kept comes back at the next start,
// and whatever else lies under a picture's name is passed over.
#include "app/learned_picture_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/art/bmp_file.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

Bitmap Picture(int32_t width, int32_t height, uint8_t seed) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t i = 0; i < 3 * width; ++i) picture.StoredRow(y)[i] = static_cast<uint8_t>(seed + y * 31 + i * 7);
  }
  return picture;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
         std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A BMP file's bytes with its depth field changed (the pixels left as they are).
std::string WithDepth(const std::vector<uint8_t>& bmp, uint16_t bits) {
  std::string bytes = Bytes(bmp);
  bytes[28] = static_cast<char>(bits & 0xFF);
  bytes[29] = static_cast<char>(bits >> 8);
  return bytes;
}

TEST(LearnedPictureFolder, KeptPicturesComeBackAndTheFolderIsMadeWhenNeeded) {
  const TempDirectory directory;
  const std::string path = directory.File("LearnedPictures");
  LearnedPictureFolder folder(path);
  EXPECT_TRUE(folder.Load().empty()) << "no folder yet";
  EXPECT_FALSE(TempDirectory::Exists(path));

  folder.Keep(157, Picture(13, 12, 1));
  folder.Keep(169, Picture(560, 281, 2));
  folder.Keep(157, Picture(13, 12, 3));  // learned again: the newer picture stands
  EXPECT_TRUE(TempDirectory::Exists(directory.File("LearnedPictures/157.bmp")));

  const std::vector<LearnedPicture> loaded = LearnedPictureFolder(path).Load();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].id, 157);
  EXPECT_TRUE(SameBytes(loaded[0].picture, Picture(13, 12, 3)));
  EXPECT_EQ(loaded[1].id, 169);
  EXPECT_TRUE(SameBytes(loaded[1].picture, Picture(560, 281, 2)));
}

TEST(LearnedPictureFolder, FilesThatAreNoWholePictureOfTheRightSizeArePassedOver) {
  const TempDirectory directory;
  const std::string path = directory.File("LearnedPictures");
  LearnedPictureFolder folder(path);
  folder.Keep(998, Picture(7, 23, 1));  // the one good file
  const std::vector<uint8_t> good = EncodeBmp(Picture(13, 12, 4));
  TempDirectory::Write(directory.File("LearnedPictures/157.bmp"), Bytes(good).substr(0, good.size() / 2));  // cut short
  TempDirectory::Write(directory.File("LearnedPictures/166.bmp"), WithDepth(EncodeBmp(Picture(26, 12, 5)), 32));
  TempDirectory::Write(directory.File("LearnedPictures/167.bmp"), Bytes(EncodeBmp(Picture(13, 11, 6))));  // 12 x 11 wanted
  TempDirectory::Write(directory.File("LearnedPictures/169.bmp"), "no picture at all\r\n");
  TempDirectory::Write(directory.File("LearnedPictures/170.bmp"), Bytes(good));  // no picture of ours

  const std::vector<LearnedPicture> loaded = folder.Load();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].id, 998);
  EXPECT_TRUE(SameBytes(loaded[0].picture, Picture(7, 23, 1)));
}

}  // namespace
}  // namespace zephyrin
