#pragma once
// The owned bitmap: our stand-in for a platform bitmap handle.
//
// Pixels are kept in the device-independent layout: rows stored bottom-up, 24-bit pixels as
// blue, green, red, every row padded to a multiple of four bytes; 1, 4 and 8 bits per pixel
// carry a palette. 32 bits per pixel (blue, green, red, unused) is what a display-format
// bitmap holds. A default-constructed Bitmap is the null bitmap. Bitmaps move, never copy
// implicitly, so whoever holds one owns it and it is freed exactly once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace zephyrin {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(Bitmap&&) noexcept = default;
  Bitmap& operator=(Bitmap&&) noexcept = default;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap() = default;

  // A new bitmap with every pixel byte (padding included) zero, i.e. black. The depth must be
  // 1, 4, 8, 24 or 32 and the sizes positive; anything else gives the null bitmap. Palette
  // depths get a palette of 2, 16 or 256 black entries.
  static Bitmap Create(int32_t width, int32_t height, uint16_t bitsPerPixel);

  static uint32_t RowPitchFor(int32_t width, uint16_t bitsPerPixel) {
    return ((static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
  }

  Bitmap Clone() const;

  explicit operator bool() const { return bits_ != nullptr; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint16_t BitsPerPixel() const { return bitsPerPixel_; }
  uint32_t RowPitch() const { return RowPitchFor(width_, bitsPerPixel_); }
  size_t SizeBytes() const { return static_cast<size_t>(RowPitch()) * static_cast<size_t>(height_); }

  // Stored row y (0 is the bottom row of the picture); no bounds check.
  uint8_t* StoredRow(int32_t y) { return bits_.get() + static_cast<size_t>(y) * RowPitch(); }
  const uint8_t* StoredRow(int32_t y) const { return bits_.get() + static_cast<size_t>(y) * RowPitch(); }
  // Row y counted from the top of the picture; no bounds check.
  uint8_t* TopRow(int32_t y) { return StoredRow(height_ - 1 - y); }
  const uint8_t* TopRow(int32_t y) const { return StoredRow(height_ - 1 - y); }

  uint8_t* Bits() { return bits_.get(); }
  const uint8_t* Bits() const { return bits_.get(); }

  std::vector<RgbQuad>& Palette() { return palette_; }
  const std::vector<RgbQuad>& Palette() const { return palette_; }

  // A token held for as long as this bitmap lives (moved with it, not cloned): a desktop that hands
  // out bitmaps gives each one a copy of its token and counts those still held by its use count.
  void HoldToken(std::shared_ptr<const void> token) { token_ = std::move(token); }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint16_t bitsPerPixel_ = 0;
  std::vector<RgbQuad> palette_;
  std::unique_ptr<uint8_t[]> bits_;
  std::shared_ptr<const void> token_;
};

}  // namespace zephyrin
