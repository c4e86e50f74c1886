/*
 * Checks linear maps on a 32-bit hash register, where the image of a value is the XOR of the
 * images of its set bits. Shifts by whole bytes are compared with hashing zero bytes, and the row
 * mapper with the single-value map.
 */
#include "pixels/hash_register_map.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pixels/pixel_hash.h"
#include "pixels/register_row_map.h"

namespace zephyrin {
namespace {

// What n zero bytes do to a register, complements taken out: the oracle for S^n.
uint32_t ShiftedByZeros(uint32_t c, size_t n) {
  // The update is linear apart from a constant that depends only on n; XOR with the result for
  // register 0 cancels it.
  const std::vector<uint8_t> zeros(n, 0);
  return PixelHashUpdateBytewise(c, zeros) ^ PixelHashUpdateBytewise(0, zeros);
}

TEST(HashRegisterMap, ShiftsAreWhatZeroBytesDoAndGoBack) {
  std::mt19937 random(4);
  const RegisterShiftPowers back(-3);
  for (const size_t n : {size_t{0}, size_t{1}, size_t{3}, size_t{8}, size_t{408}, size_t{8161}}) {
    const HashRegisterMap forward = HashRegisterMap::Shift(static_cast<int64_t>(n));
    const HashRegisterMap backward = HashRegisterMap::Shift(-static_cast<int64_t>(n));
    EXPECT_EQ(backward.After(forward), HashRegisterMap::Identity()) << n;
    for (int i = 0; i < 4; ++i) {
      const uint32_t c = static_cast<uint32_t>(random());
      EXPECT_EQ(forward(c), ShiftedByZeros(c, n)) << n;
      if (n % 3 == 0) {
        // back moves three bytes per step, so 408 zero bytes are undone in 136 steps; lengths not
        // divisible by 3 have no whole count.
        EXPECT_EQ(back(n / 3, forward(c)), c) << n;
      }
    }
  }
}

// Both ways of mapping a row, against the map applied bit by bit; counts around the shuffle
// kernel's groups of 32.
TEST(RegisterRowMap, MapsEveryRegisterOfARow) {
  std::mt19937 random(8);
  HashRegisterMap::Columns images{};
  for (uint32_t& image : images) image = static_cast<uint32_t>(random());
  const HashRegisterMap map(images);
  std::vector<uint32_t> row(200);
  for (uint32_t& v : row) v = static_cast<uint32_t>(random());
  for (const bool shuffles : {false, true}) {
    RegisterRowMap rowMap(shuffles);
    rowMap.Assign(images);
    // 31, 33 and 95 leave a remainder beside whole groups, and 0 must write nothing.
    for (const size_t count : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{33}, size_t{95}, size_t{200}}) {
      // One extra element holds a marker that shows any write beyond count.
      std::vector<uint32_t> out(count + 1, 0xA5A5A5A5u);
      rowMap.Apply(row.data(), out.data(), count);
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(out[i], map(row[i])) << shuffles << " " << count << " " << i;
      EXPECT_EQ(out[count], 0xA5A5A5A5u) << "written past the row";
    }
  }
}

}  // namespace
}  // namespace zephyrin
