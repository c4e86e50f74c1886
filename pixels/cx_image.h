#pragma once
// CxImage: the in-memory picture every piece of pixel analysis works on.
//
// The pixels are kept in the device-independent bitmap layout, in one heap block: the 40-byte
// header, the palette (4 bytes per entry: blue, green, red, reserved), then the rows stored
// bottom-up (stored row 0 is the bottom row of the picture), each padded to a multiple of four
// bytes. 24-bit pixels are blue, green, red; 1, 4 and 8 bits per pixel hold palette indices
// (4 bits: even x in the high nibble; 1 bit: x mod 8 = 0 in the most significant bit).
// Coordinates given to ReadPixel, WritePixel, PixelRow and XorDifference count stored rows,
// so y = 0 is the bottom row.
//
// Nothing throws: failures return false and leave a text in LastError().
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// The header at the start of an image's block, field for field as BITMAPINFOHEADER.
struct DibHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows stored bottom-up
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;  // uncompressed RGB
  uint32_t sizeImage = 0;    // row pitch x height
  int32_t xPelsPerMeter = 3780;  // 96 dots per inch
  int32_t yPelsPerMeter = 3780;
  uint32_t clrUsed = 0;  // 2, 16 or 256 for palette depths, 0 for 24 bits
  uint32_t clrImportant = 0;
};
static_assert(sizeof(DibHeader) == 40, "DibHeader must match the platform's 40-byte header");

// Largest block an image may hold. No picture of this program is larger than the desktop.
inline constexpr uint64_t kCxImageMaxMemory = uint64_t{256} << 20;

class CxImage {
 public:
  CxImage() = default;
  virtual ~CxImage() = default;
  CxImage(const CxImage&) = delete;
  CxImage& operator=(const CxImage&) = delete;

  // A new picture of that size with zeroed pixels and palette. The depth is normalised:
  // 0 or 1 -> 1, 2..4 -> 4, 5..8 -> 8, above 8 -> 24. The previous contents are released first,
  // also when this fails.
  bool Create(int32_t width, int32_t height, int bitsPerPixel);
  // A copy of an owned bitmap: 1, 4, 8 and 24 bits keep their depth (and palette), 32 bits
  // become 24 (the fourth byte of each pixel is dropped). False and empty for a null bitmap.
  bool CreateFromBitmap(const Bitmap& bitmap);
  // A new bitmap of the same size, depth, palette and row bytes; null when the image is empty.
  Bitmap ToBitmap() const;

  bool IsEmpty() const { return !block_; }
  int32_t Width() const { return header_.width; }    // 0 when empty
  int32_t Height() const { return header_.height; }  // 0 when empty
  uint32_t RowPitch() const { return RowPitchFor(header_.width, header_.bitCount); }
  uint16_t BitsPerPixel() const { return header_.bitCount; }
  bool IsPaletted() const { return header_.clrUsed != 0; }
  const DibHeader& Header() const { return header_; }
  // The whole block (header, palette, rows); null when empty.
  const uint8_t* DibBlock() const { return block_.get(); }

  // Stored row `row` (0 = bottom); null when empty or the row is outside the picture.
  uint8_t* PixelRow(int32_t row);
  const uint8_t* PixelRow(int32_t row) const;

  // The pixel's colour (reserved 0). Outside the picture: the colour of pixel (0, 0);
  // an empty image reads as all zero.
  RgbQuad ReadPixel(int32_t x, int32_t y) const;
  // Writes a 0x00BBGGRR colour; on palette images the nearest palette entry (least sum of
  // squared channel differences, ties to the lower index). Nothing outside the picture.
  void WritePixel(int32_t x, int32_t y, Colour colour);

  // Turns this image into the thresholded XOR with `other`: pixel (x, y) is compared with the
  // other's pixel (x + xOffset, y + yOffset); each channel becomes a XOR b where |a - b| exceeds
  // the threshold, else 0. Pixels without a partner keep their values.
  void XorDifference(const CxImage& other, int32_t xOffset, int32_t yOffset, int32_t threshold);

  // Reverses the order of the stored rows (padding included), so PixelRow(0) becomes the top
  // row. False when empty.
  bool FlipRows();

  // The last failure's text, "" if none; never cleared.
  const char* LastError() const { return lastError_; }

 private:
  static uint32_t RowPitchFor(int32_t width, uint16_t bitsPerPixel) {
    return Bitmap::RowPitchFor(width, bitsPerPixel);
  }
  void Release();
  // Sets up header and block for the size; pixel bytes are left as allocated.
  bool Allocate(int32_t width, int32_t height, int bitsPerPixel);
  uint8_t* PaletteBytes() const { return block_.get() + sizeof(DibHeader); }
  RgbQuad PaletteEntry(uint32_t index) const;
  uint8_t NearestPaletteIndex(Colour colour);

  DibHeader header_{};
  std::unique_ptr<uint8_t[]> block_;
  uint8_t* pixels_ = nullptr;  // stored row 0 inside block_
  const char* lastError_ = "";
  // Nearest-colour cache of WritePixel on palette images; dropped with the palette.
  bool cacheValid_ = false;
  Colour cacheColour_ = 0;
  uint8_t cacheIndex_ = 0;
};

}  // namespace zephyrin
