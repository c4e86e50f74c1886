/*
 * Builds, converts, edits and compares pictures that live in one heap block. Create and
 * CreateFromBitmap both allocate through Allocate, which drops the old contents before it checks
 * the size, so a failure leaves the image empty. Bounds checks and size arithmetic read header_,
 * not the copy at the start of the block, and pixels_ points into that block. On palette images
 * WritePixel relies on a one-colour cache, which is right only while the palette bytes stay
 * unchanged.
 */
#include "pixels/cx_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "pixels/packed_index.h"

namespace zephyrin {
namespace {

// Negative depths also end at 1, so the rest of the class meets only 1, 4, 8 and 24.
uint16_t NormalisedDepth(int bitsPerPixel) {
  if (bitsPerPixel <= 1) return 1;
  if (bitsPerPixel <= 4) return 4;
  if (bitsPerPixel <= 8) return 8;
  return 24;
}

// The subtraction is done in int, so it can't wrap. With threshold 10, 200 and 180 differ by 20
// and give 200 ^ 180 = 124; with threshold 20 they give 0, as the test is strict.
uint8_t ChannelDifference(uint8_t a, uint8_t b, int32_t threshold) {
  return std::abs(a - b) > threshold ? static_cast<uint8_t>(a ^ b) : uint8_t{0};
}

}  // namespace

void CxImage::Release() {
  block_.reset();
  pixels_ = nullptr;
  // Only the fields that Allocate sets are reset; the others keep their defaults for the object's
  // whole life.
  const DibHeader blank{};
  header_.width = blank.width;
  header_.height = blank.height;
  header_.bitCount = blank.bitCount;
  header_.sizeImage = blank.sizeImage;
  header_.clrUsed = blank.clrUsed;
  cacheValid_ = false;  // the cached index belongs to the palette just dropped
}

bool CxImage::Allocate(int32_t width, int32_t height, int bitsPerPixel) {
  Release();
  if (width <= 0 || height <= 0) {
    lastError_ = "CxImage::Create : width and height must be greater than zero";
    return false;
  }
  const uint16_t depth = NormalisedDepth(bitsPerPixel);
  const uint32_t colours = depth == 24 ? 0 : (uint32_t{1} << depth);
  // Rounds the row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 4 words or 16
  // bytes, one of them padding. The 64-bit arithmetic holds even the largest width and height
  // without overflow.
  const uint64_t pitch = ((static_cast<uint64_t>(width) * depth + 31) / 32) * 4;
  const uint64_t imageSize = pitch * static_cast<uint64_t>(height);
  const uint64_t blockSize = sizeof(DibHeader) + 4 * uint64_t{colours} + imageSize;
  // This limit must come before the narrowing of imageSize to 32 bits below, which loses nothing
  // under 256 MiB.
  if (blockSize > kCxImageMaxMemory) {
    lastError_ = "CXIMAGE_MAX_MEMORY exceeded";
    return false;
  }
  block_.reset(new (std::nothrow) uint8_t[blockSize]);
  if (!block_) {
    lastError_ = "CxImage::Create can't allocate memory";
    return false;
  }
  header_.width = width;
  header_.height = height;
  header_.bitCount = depth;
  header_.sizeImage = static_cast<uint32_t>(imageSize);
  header_.clrUsed = colours;
  // Must follow the assignments above, because the block holds a snapshot of header_ that is not
  // updated later.
  std::memcpy(block_.get(), &header_, sizeof(DibHeader));
  std::memset(PaletteBytes(), 0, 4 * size_t{colours});
  pixels_ = PaletteBytes() + 4 * size_t{colours};
  return true;
}

bool CxImage::Create(int32_t width, int32_t height, int bitsPerPixel) {
  if (!Allocate(width, height, bitsPerPixel)) return false;
  std::memset(pixels_, 0, header_.sizeImage);
  return true;
}

bool CxImage::CreateFromBitmap(const Bitmap& bitmap) {
  // Needed although Allocate releases too: a null bitmap or an unsupported depth returns before
  // Allocate is reached.
  Release();
  if (!bitmap) return false;
  const uint16_t depth = bitmap.BitsPerPixel();
  // Checked before Allocate, which would turn a depth such as 16 into 24 and so no longer match
  // the source rows.
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) {
    lastError_ = "GetDIBits failed";
    return false;
  }
  if (!Allocate(bitmap.Width(), bitmap.Height(), depth)) return false;
  if (depth != 32) {
    std::memcpy(pixels_, bitmap.Bits(), header_.sizeImage);  // same depth, same pitch
    const auto& palette = bitmap.Palette();
    // Copies no more than either side holds; entries the source lacks stay zero from Allocate.
    const size_t entries = std::min<size_t>(palette.size(), header_.clrUsed);
    for (size_t i = 0; i < entries; ++i) {
      uint8_t* entry = PaletteBytes() + 4 * i;
      entry[0] = palette[i].blue;
      entry[1] = palette[i].green;
      entry[2] = palette[i].red;
    }
    return true;
  }
  const uint32_t pitch = RowPitch();
  for (int32_t y = 0; y < header_.height; ++y) {
    const uint8_t* source = bitmap.StoredRow(y);
    uint8_t* target = pixels_ + static_cast<size_t>(y) * pitch;
    for (int32_t x = 0; x < header_.width; ++x) std::memcpy(target + 3 * x, source + 4 * x, 3);
    // Allocate leaves the row bytes unset, so the padding is cleared here. At width 4 the pitch is
    // 12 and nothing is left to clear.
    std::memset(target + 3 * static_cast<size_t>(header_.width), 0, pitch - 3 * static_cast<size_t>(header_.width));
  }
  return true;
}

Bitmap CxImage::ToBitmap() const {
  if (!block_) return {};
  Bitmap bitmap = Bitmap::Create(header_.width, header_.height, header_.bitCount);
  if (!bitmap) return bitmap;
  for (uint32_t i = 0; i < header_.clrUsed; ++i) bitmap.Palette()[i] = PaletteEntry(i);
  std::memcpy(bitmap.Bits(), pixels_, header_.sizeImage);
  return bitmap;
}

uint8_t* CxImage::PixelRow(int32_t row) {
  if (!block_ || row < 0 || row >= header_.height) return nullptr;
  return pixels_ + static_cast<size_t>(row) * RowPitch();
}

const uint8_t* CxImage::PixelRow(int32_t row) const { return const_cast<CxImage*>(this)->PixelRow(row); }

RgbQuad CxImage::PaletteEntry(uint32_t index) const {
  if (index >= header_.clrUsed) return {};
  const uint8_t* entry = PaletteBytes() + 4 * size_t{index};
  return RgbQuad{entry[0], entry[1], entry[2], 0};
}

RgbQuad CxImage::ReadPixel(int32_t x, int32_t y) const {
  if (!block_) return {};
  // Both coordinates are replaced together, so (-1, 5) reads (0, 0) and not (0, 5).
  if (x < 0 || y < 0 || x >= header_.width || y >= header_.height) x = y = 0;
  const uint8_t* row = PixelRow(y);
  if (!IsPaletted()) return RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0};
  return PaletteEntry(ReadPackedIndex(row, x, header_.bitCount));
}

uint8_t CxImage::NearestPaletteIndex(Colour colour) {
  if (cacheValid_ && cacheColour_ == colour) return cacheIndex_;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
  // accepted.
  int64_t best = 200000;
  uint8_t bestIndex = 0;
  for (uint32_t i = 0; i < header_.clrUsed; ++i) {
    const RgbQuad entry = PaletteEntry(i);
    const int64_t db = entry.blue - BlueOf(colour);
    const int64_t dg = entry.green - GreenOf(colour);
    const int64_t dr = entry.red - RedOf(colour);
    const int64_t distance = db * db + dg * dg + dr * dr;
    if (distance < best) {
      best = distance;
      bestIndex = static_cast<uint8_t>(i);
    }
    if (distance == 0) break;
  }
  cacheValid_ = true;
  cacheColour_ = colour;
  cacheIndex_ = bestIndex;
  return bestIndex;
}

void CxImage::WritePixel(int32_t x, int32_t y, Colour colour) {
  if (!block_ || x < 0 || y < 0 || x >= header_.width || y >= header_.height) return;
  uint8_t* row = PixelRow(y);
  if (!IsPaletted()) {
    row[3 * x] = BlueOf(colour);
    row[3 * x + 1] = GreenOf(colour);
    row[3 * x + 2] = RedOf(colour);
    return;
  }
  WritePackedIndex(row, x, header_.bitCount, NearestPaletteIndex(colour));
}

void CxImage::XorDifference(const CxImage& other, int32_t xOffset, int32_t yOffset, int32_t threshold) {
  // Only pixels with a partner inside the other image change.
  const int64_t width = std::min<int64_t>(header_.width, int64_t{other.Width()} - xOffset);
  const int64_t height = std::min<int64_t>(header_.height, int64_t{other.Height()} - yOffset);
  // A negative offset moves the start inward. With both images 10 wide, xOffset -3 pairs x = 3..9
  // with the other's 0..6, while +3 pairs 0..6 with 3..9.
  const int64_t firstX = std::max<int64_t>(0, -int64_t{xOffset});
  const int64_t firstY = std::max<int64_t>(0, -int64_t{yOffset});
  // An empty image on either side also ends here, so the PixelRow calls below never return null.
  if (firstX >= width || firstY >= height) return;  // offsets so far that no pixel has a partner
  const int32_t x0 = static_cast<int32_t>(firstX);
  const int32_t y0 = static_cast<int32_t>(firstY);
  if (!IsPaletted() && !other.IsPaletted()) {
    for (int32_t y = y0; y < height; ++y) {
      uint8_t* mine = PixelRow(y) + 3 * static_cast<size_t>(x0);
      const uint8_t* theirs = other.PixelRow(y + yOffset) + 3 * (static_cast<int64_t>(x0) + xOffset);
      for (int64_t i = 0; i < 3 * (width - x0); ++i) mine[i] = ChannelDifference(mine[i], theirs[i], threshold);
    }
    return;
  }
  // With a palette on either side, pixels are compared by colour and not by index. If this image
  // is the paletted one, a zero difference is stored as the entry nearest to black, which need not
  // be index 0.
  for (int32_t y = y0; y < height; ++y) {
    for (int32_t x = x0; x < width; ++x) {
      const RgbQuad a = ReadPixel(x, y);
      const RgbQuad b = other.ReadPixel(x + xOffset, y + yOffset);
      WritePixel(x, y,
                 Rgb(ChannelDifference(a.red, b.red, threshold), ChannelDifference(a.green, b.green, threshold),
                     ChannelDifference(a.blue, b.blue, threshold)));
    }
  }
}

bool CxImage::FlipRows() {
  if (!block_) return false;
  const size_t pitch = RowPitch();
  // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3.
  for (int32_t low = 0, high = header_.height - 1; low < high; ++low, --high) {
    std::swap_ranges(pixels_ + low * pitch, pixels_ + (low + 1) * pitch, pixels_ + high * pitch);
  }
  return true;
}

}  // namespace zephyrin
