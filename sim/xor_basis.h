#pragma once
// Linear algebra over GF(2) on 32-bit vectors: a basis grown one vector at a time, and the
// expression of any vector of its span as the XOR of the vectors taken.
#include <array>
#include <cstdint>
#include <optional>

namespace zephyrin {

class XorBasis {
 public:
  static constexpr int kDimension = 32;

  // Takes the vector when it is independent of those taken so far; its index is then Size() - 1.
  bool Add(uint32_t vector);
  int Size() const { return size_; }
  bool Full() const { return size_ == kDimension; }

  // The taken vectors (bit i: the i-th taken) whose XOR is `target`; nothing outside the span.
  std::optional<uint32_t> Express(uint32_t target) const;

 private:
  struct Row {
    uint32_t value = 0;   // its highest set bit is the row's pivot
    uint32_t recipe = 0;  // which taken vectors XOR to `value`
  };
  std::array<Row, kDimension> rows_{};  // by pivot bit; value 0 means no row
  int size_ = 0;
};

}  // namespace zephyrin
