// Any small pictures of any depths, any offsets, thresholds, writes and sizes: an image made from a
// bitmap reads its pixels and turns back into the same bitmap, writes change exactly their pixel,
// the thresholded difference pairs exactly the pixels that have a partner, flipping twice changes no
// byte, and Create takes or refuses any size with its own text.
// Input: x and y offset, threshold, the sizes and depth of an image to create, the number of writes
// and each write's x, y and colour, then the two pictures.
#include "pixels/cx_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "pixels/bitmap_diff.h"

namespace zephyrin {
namespace {

constexpr int32_t kMaxSide = 16;

struct Write {
  int32_t x;
  int32_t y;
  Colour colour;
};

// The image's pixels, stored row y = 0 at the bottom, as ReadPixel counts them.
std::vector<RgbQuad> PixelsOf(const CxImage& image) {
  std::vector<RgbQuad> pixels;
  for (int32_t y = 0; y < image.Height(); ++y) {
    for (int32_t x = 0; x < image.Width(); ++x) pixels.push_back(image.ReadPixel(x, y));
  }
  return pixels;
}

// What a pixel written with `colour` reads back as.
RgbQuad Stored(const Bitmap& source, RgbQuad colour) {
  if (IsDirect(source)) return colour;
  const RgbQuad entry = source.Palette()[NearestEntry(source.Palette(), colour)];
  return {entry.blue, entry.green, entry.red, 0};
}

void CheckImageOf(const Bitmap& source, const CxImage& image) {
  const int32_t width = source.Width();
  const int32_t height = source.Height();
  const uint16_t depth = source.BitsPerPixel() == 32 ? 24 : source.BitsPerPixel();
  const uint32_t pitch = ((static_cast<uint32_t>(width) * depth + 31) / 32) * 4;
  const uint32_t colours = depth == 24 ? 0 : 1u << depth;
  const DibHeader& header = image.Header();
  FUZZ_CHECK(!image.IsEmpty() && image.Width() == width && image.Height() == height);
  FUZZ_CHECK(image.BitsPerPixel() == depth && image.RowPitch() == pitch &&
             image.IsPaletted() == (colours != 0));
  FUZZ_CHECK(header.size == 40 && header.planes == 1 && header.bitCount == depth && header.compression == 0);
  FUZZ_CHECK(header.sizeImage == pitch * static_cast<uint32_t>(height) && header.clrUsed == colours);
  FUZZ_CHECK(header.xPelsPerMeter == 3780 && header.yPelsPerMeter == 3780 && header.clrImportant == 0);
  FUZZ_CHECK(std::memcmp(image.DibBlock(), &header, sizeof(DibHeader)) == 0);
  // The rows follow the palette, stored row 0 first.
  FUZZ_CHECK(image.PixelRow(0) == image.DibBlock() + 40 + 4 * colours);
  FUZZ_CHECK(image.PixelRow(height - 1) == image.PixelRow(0) + static_cast<size_t>(height - 1) * pitch);
  FUZZ_CHECK(!image.PixelRow(-1) && !image.PixelRow(height));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x)
      FUZZ_CHECK(image.ReadPixel(x, y) == PixelOf(source, x, height - 1 - y));
  }
  // Outside the picture: the bottom-left pixel.
  const RgbQuad corner = PixelOf(source, 0, height - 1);
  FUZZ_CHECK(image.ReadPixel(-1, 0) == corner && image.ReadPixel(width, 0) == corner);
  FUZZ_CHECK(image.ReadPixel(0, height) == corner && image.ReadPixel(INT32_MIN, INT32_MAX) == corner);
}

void CheckRoundTrip(const Bitmap& source, const CxImage& image) {
  const Bitmap back = image.ToBitmap();
  FUZZ_CHECK(back && back.Width() == image.Width() && back.Height() == image.Height());
  FUZZ_CHECK(back.BitsPerPixel() == image.BitsPerPixel() && back.Palette() == source.Palette());
  FUZZ_CHECK(back.SizeBytes() == image.Header().sizeImage);
  FUZZ_CHECK(std::memcmp(back.Bits(), image.PixelRow(0), back.SizeBytes()) == 0);
  CxImage again;
  FUZZ_CHECK(again.CreateFromBitmap(back));
  FUZZ_CHECK(std::memcmp(again.DibBlock(), image.DibBlock(), 40 + 4 * image.Header().clrUsed) == 0);
  FUZZ_CHECK(PixelsOf(again) == PixelsOf(image));
}

void CheckFlip(CxImage& image) {
  const size_t pitch = image.RowPitch();
  const int32_t height = image.Height();
  const std::vector<uint8_t> before(image.PixelRow(0), image.PixelRow(0) + pitch * height);
  FUZZ_CHECK(image.FlipRows());
  for (int32_t y = 0; y < height; ++y) {
    FUZZ_CHECK(std::memcmp(image.PixelRow(y), before.data() + (height - 1 - y) * pitch, pitch) == 0);
  }
  FUZZ_CHECK(image.FlipRows());
  FUZZ_CHECK(std::memcmp(image.PixelRow(0), before.data(), before.size()) == 0);
}

void CheckWrites(const Bitmap& source, const std::vector<Write>& writes) {
  CxImage image;
  image.CreateFromBitmap(source);
  std::vector<RgbQuad> expected = PixelsOf(image);
  for (const Write& write : writes) {
    image.WritePixel(write.x, write.y, write.colour);
    if (write.x < 0 || write.y < 0 || write.x >= image.Width() || write.y >= image.Height()) continue;
    expected[static_cast<size_t>(write.y) * image.Width() + write.x] = Stored(source, QuadOf(write.colour));
  }
  FUZZ_CHECK(PixelsOf(image) == expected);
}

// Each channel: a XOR b where they differ by more than the threshold, else 0.
RgbQuad Difference(RgbQuad a, RgbQuad b, int threshold) {
  const auto channel = [threshold](uint8_t x, uint8_t y) {
    return std::abs(x - y) > threshold ? static_cast<uint8_t>(x ^ y) : uint8_t{0};
  };
  return {channel(a.blue, b.blue), channel(a.green, b.green), channel(a.red, b.red), 0};
}

void CheckDifference(const Bitmap& first, const Bitmap& second, int32_t xOffset, int32_t yOffset,
                     int threshold) {
  CxImage image;
  CxImage other;
  image.CreateFromBitmap(first);
  other.CreateFromBitmap(second);
  std::vector<RgbQuad> expected = PixelsOf(image);
  for (int32_t y = 0; y < image.Height(); ++y) {
    for (int32_t x = 0; x < image.Width(); ++x) {
      const int64_t ox = int64_t{x} + xOffset;
      const int64_t oy = int64_t{y} + yOffset;
      if (ox < 0 || oy < 0 || ox >= other.Width() || oy >= other.Height()) continue;  // no partner
      const RgbQuad partner = other.ReadPixel(static_cast<int32_t>(ox), static_cast<int32_t>(oy));
      RgbQuad& pixel = expected[static_cast<size_t>(y) * image.Width() + x];
      pixel = Stored(first, Difference(pixel, partner, threshold));
    }
  }
  image.XorDifference(other, xOffset, yOffset, threshold);
  FUZZ_CHECK(PixelsOf(image) == expected);

  // The bitmap form gives the same picture.
  const Bitmap diff = DiffAgainstBitmap(first, second, threshold, xOffset, yOffset);
  CxImage fromDiff;
  FUZZ_CHECK(fromDiff.CreateFromBitmap(diff) && PixelsOf(fromDiff) == expected);
}

void CheckCreate(int32_t width, int32_t height, int bitsPerPixel) {
  CxImage image;
  image.Create(3, 2, 24);  // whatever it held is released, also on failure
  const bool made = image.Create(width, height, bitsPerPixel);
  const uint16_t depth = bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : bitsPerPixel <= 8 ? 8 : 24;
  const uint64_t colours = depth == 24 ? 0 : uint64_t{1} << depth;
  if (width <= 0 || height <= 0) {
    FUZZ_CHECK(!made && image.IsEmpty() && image.Width() == 0 && image.Height() == 0);
    FUZZ_CHECK(std::string_view(image.LastError()) ==
               "CxImage::Create : width and height must be greater than zero");
    return;
  }
  const uint64_t pitch = ((static_cast<uint64_t>(width) * depth + 31) / 32) * 4;
  const uint64_t block = 40 + 4 * colours + pitch * static_cast<uint64_t>(height);
  if (block > kCxImageMaxMemory) {
    FUZZ_CHECK(!made && image.IsEmpty() && image.Width() == 0 && image.Height() == 0);
    FUZZ_CHECK(std::string_view(image.LastError()) == "CXIMAGE_MAX_MEMORY exceeded");
    return;
  }
  FUZZ_CHECK(made && image.Width() == width && image.Height() == height && image.BitsPerPixel() == depth);
  FUZZ_CHECK(image.Header().sizeImage == pitch * static_cast<uint64_t>(height));
  FUZZ_CHECK(image.Header().clrUsed == colours && image.RowPitch() == pitch);
  // The picture starts black, every palette entry too.
  const uint8_t* bytes = image.DibBlock() + 40;
  for (uint64_t i = 0; i < block - 40; ++i) FUZZ_CHECK(bytes[i] == 0);
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  const int32_t xOffset = in.Edge(-kMaxSide - 2, kMaxSide + 2);
  const int32_t yOffset = in.Edge(-kMaxSide - 2, kMaxSide + 2);
  const int threshold = ReadTolerance(in);
  const int32_t createWidth = in.Edge(-2, 200);
  const int32_t createHeight = in.Edge(-2, 200);
  const int createDepth = static_cast<int8_t>(in.Byte());
  std::vector<Write> writes(in.Byte() % 8);
  for (Write& write : writes) {
    write.x = in.Edge(-2, kMaxSide + 1);
    write.y = in.Edge(-2, kMaxSide + 1);
    write.colour = in.U32();
  }
  const Bitmap first = ReadPicture(in, kMaxSide, kMaxSide);
  const Bitmap second = ReadPicture(in, kMaxSide, kMaxSide);

  CxImage image;
  FUZZ_CHECK(image.CreateFromBitmap(first));
  CheckImageOf(first, image);
  CheckRoundTrip(first, image);
  CheckFlip(image);
  CheckWrites(first, writes);
  CheckDifference(first, second, xOffset, yOffset, threshold);
  CheckCreate(createWidth, createHeight, createDepth);

  // An empty image: no rows, nothing to flip or convert, and it reads black.
  CxImage empty;
  FUZZ_CHECK(!empty.CreateFromBitmap(Bitmap()) && empty.IsEmpty() && !empty.PixelRow(0));
  FUZZ_CHECK(!empty.FlipRows() && !empty.ToBitmap() && empty.ReadPixel(0, 0) == RgbQuad{});
  empty.WritePixel(0, 0, first.Width());
  empty.XorDifference(image, xOffset, yOffset, threshold);
  image.XorDifference(empty, xOffset, yOffset, threshold);
  FUZZ_CHECK(empty.IsEmpty());
  return 0;
}
