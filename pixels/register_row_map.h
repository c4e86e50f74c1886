#pragma once
// A linear map of the PixelHash register applied to a row of registers at once.
//
// With AVX2 the map is sixteen-entry tables per nibble of the input and byte of the output, looked
// up 32 registers at a time by byte shuffles on the registers' bytes laid out plane by plane;
// without it, one 256-entry table per input byte. Both give the map's exact images.
#include <array>
#include <cstddef>
#include <cstdint>

#include "pixels/hash_register_map.h"

namespace zephyrin {

class RegisterRowMap {
 public:
  // Whether this processor runs the shuffle tables.
  static bool ShufflesAvailable();

  // The shuffle tables where asked for and available, else the byte tables.
  explicit RegisterRowMap(bool shuffles = true) : shuffles_(shuffles && ShufflesAvailable()) {}

  void Assign(const HashRegisterMap::Columns& images);
  // out[i] = map(in[i]) for i < count.
  void Apply(const uint32_t* in, uint32_t* out, size_t count) const;

  // Table (2 k + h) 4 + j holds, for each nibble value, byte j of the image of nibble h of input
  // byte k; each of the 32 tables twice over, once per 128-bit lane.
  static constexpr size_t kShuffleTables = 32;
  using ShuffleTables = std::array<uint8_t, kShuffleTables * 32>;

 private:
  bool shuffles_;
  SlicedRegisterMap sliced_;
  alignas(32) ShuffleTables shuffleTables_{};
};

// The shuffle kernel, AVX2 only: the tables of a map, and every whole group of 32 registers of a
// row through them (answers how many it mapped).
void BuildShuffleTables(const HashRegisterMap::Columns& images, RegisterRowMap::ShuffleTables& tables);
size_t ApplyShuffleTables(const RegisterRowMap::ShuffleTables& tables, const uint32_t* in, uint32_t* out,
                          size_t count);

}  // namespace zephyrin
