#include "pixels/column_scaled_registers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

// Q(x + 1) = Q(x) ^ S^-3(x + 1 - left) (the pixel's own part): a map per column. The columns are
// run a block at a time down every row, the block's tables staying in the first-level cache.
constexpr size_t kColumnBlock = 8;

// What one pixel adds to the register from zero, under some map: one table per channel byte.
class PixelMap {
 public:
  // The images of the pixel's 24 bits.
  using Images = std::array<uint32_t, 24>;

  // Unmapped: the first byte goes through three steps, the last through one.
  static Images OwnParts() {
    Images images{};
    for (size_t bit = 0; bit < 24; ++bit) {
      const uint32_t part = kPixelHashTable[uint32_t{1} << (bit % 8)];
      images[bit] = HashRegisterMap::Shift(2 - static_cast<int64_t>(bit / 8))(part);
    }
    return images;
  }

  void Assign(const Images& images) {
    for (size_t channel = 0; channel < 3; ++channel) {
      std::array<uint32_t, 256>& table = tables_[channel];
      table[0] = 0;
      for (size_t bit = 0; bit < 8; ++bit) {
        const size_t half = size_t{1} << bit;
        for (size_t n = 0; n < half; ++n) table[half + n] = table[n] ^ images[8 * channel + bit];
      }
    }
  }

  uint32_t operator()(const uint8_t* pixel) const {
    return tables_[0][pixel[0]] ^ tables_[1][pixel[1]] ^ tables_[2][pixel[2]];
  }

 private:
  std::array<std::array<uint32_t, 256>, 3> tables_{};
};

}  // namespace

ColumnScaledRegisters::ColumnScaledRegisters(const Bitmap& picture, int32_t left, int32_t right, int32_t top,
                                             int32_t bottom, const RegisterShiftPowers& pixelBack)
    : span_(static_cast<size_t>(right - left) + 1),
      top_(top),
      values_(std::make_unique_for_overwrite<uint32_t[]>(span_ * static_cast<size_t>(bottom - top + 1))) {
  const SlicedRegisterMap back(pixelBack.Map(1).Images());
  if (picture.BitsPerPixel() == 24) {
    Run<3>(picture, left, bottom, back);
  } else {
    Run<4>(picture, left, bottom, back);
  }
}

template <size_t kBytesPerPixel>
void ColumnScaledRegisters::Run(const Bitmap& picture, int32_t left, int32_t bottom, const SlicedRegisterMap& back) {
  const size_t rows = static_cast<size_t>(bottom - top_) + 1;
  for (size_t row = 0; row < rows; ++row) values_[row * span_] = 0;
  std::vector<PixelMap> maps(kColumnBlock);
  PixelMap::Images images = PixelMap::OwnParts();
  // Register column j follows pixel left + j - 1.
  for (size_t block = 1; block < span_; block += kColumnBlock) {
    const size_t columns = std::min(kColumnBlock, span_ - block);
    for (size_t k = 0; k < columns; ++k) {
      for (uint32_t& image : images) image = back(image);
      maps[k].Assign(images);
    }
    for (size_t row = 0; row < rows; ++row) {
      const uint8_t* pixel =
          picture.TopRow(top_ + static_cast<int32_t>(row)) + (static_cast<size_t>(left) + block - 1) * kBytesPerPixel;
      uint32_t* out = values_.get() + row * span_ + block;
      uint32_t q = out[-1];
      for (size_t k = 0; k < columns; ++k, pixel += kBytesPerPixel) {
        q ^= maps[k](pixel);
        out[k] = q;
      }
    }
  }
}

}  // namespace zephyrin
