#pragma once
// The running PixelHash register along each row of a picture, every column scaled back to the
// first: Q(x) = S^-3(x - left) P(x), P(x) being the register (complements left out, from zero)
// after the row's pixels left .. x - 1.
//
// The linear part of a row segment of w pixels from x is P(x + w) ^ S^3w P(x), which is
// S^3(x + w - left) (Q(x + w) ^ Q(x)): an XOR of two registers times a factor of the column.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "pixels/hash_register_map.h"
#include "platform/bitmap.h"

namespace zephyrin {

class ColumnScaledRegisters {
 public:
  // Register columns left .. right (right - left pixels read from each row) of rows top ..
  // bottom, all inside the 24- or 32-bit picture. `pixelBack` gives S^-3n.
  ColumnScaledRegisters(const Bitmap& picture, int32_t left, int32_t right, int32_t top, int32_t bottom,
                        const RegisterShiftPowers& pixelBack);

  // Register columns left .. right of row y.
  const uint32_t* Row(int32_t y) const { return values_.get() + static_cast<size_t>(y - top_) * span_; }

 private:
  template <size_t kBytesPerPixel>
  void Run(const Bitmap& picture, int32_t left, int32_t bottom, const SlicedRegisterMap& pixelBack);

  const size_t span_;
  const int32_t top_;
  const std::unique_ptr<uint32_t[]> values_;
};

}  // namespace zephyrin
