#pragma once
// Linear maps of the 32-bit PixelHash register over GF(2).
//
// Without its complement a PixelHash step is linear in the register and the byte:
// c' = S(c) ^ T[b] with S(c) = T[c & 0xFF] ^ (c >> 8). What n bytes do to the register is S^n,
// and S is invertible, so the register's part of any stretch of bytes can be moved forward or
// back by a fixed map. These are what let a sliding rectangle's hash be updated, not recomputed.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zephyrin {

// A linear map of 32-bit vectors, held as the images of the 32 unit vectors.
class HashRegisterMap {
 public:
  using Columns = std::array<uint32_t, 32>;

  static HashRegisterMap Identity();
  // S^bytes: what `bytes` more bytes do to the register; for a negative count the inverse.
  static HashRegisterMap Shift(int64_t bytes);

  explicit HashRegisterMap(const Columns& columns) : columns_(columns) {}

  uint32_t operator()(uint32_t v) const;
  // This map applied after `first`.
  HashRegisterMap After(const HashRegisterMap& first) const;
  // Nothing for a singular map.
  std::optional<HashRegisterMap> Inverse() const;

  const Columns& Images() const { return columns_; }
  friend bool operator==(const HashRegisterMap&, const HashRegisterMap&) = default;

 private:
  Columns columns_;
};

// S^(step n) for any n >= 0, from the maps of step 2^i: as a map, or applied to one vector.
class RegisterShiftPowers {
 public:
  explicit RegisterShiftPowers(int64_t step);

  HashRegisterMap Map(uint64_t n) const;
  uint32_t operator()(uint64_t n, uint32_t v) const;

 private:
  std::vector<HashRegisterMap> powers_;  // step 2^i for i < 64
};

// A map applied with one table lookup per byte of the input.
class SlicedRegisterMap {
 public:
  SlicedRegisterMap() = default;
  explicit SlicedRegisterMap(const HashRegisterMap::Columns& images) { Assign(images); }

  void Assign(const HashRegisterMap::Columns& images);

  uint32_t operator()(uint32_t v) const {
    return tables_[0][v & 0xFFu] ^ tables_[1][(v >> 8) & 0xFFu] ^ tables_[2][(v >> 16) & 0xFFu] ^
           tables_[3][v >> 24];
  }

 private:
  std::array<std::array<uint32_t, 256>, 4> tables_{};
};

}  // namespace zephyrin
