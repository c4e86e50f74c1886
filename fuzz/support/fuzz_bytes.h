#pragma once
// Taking a binary fuzz input apart: fixed-size fields read front to back, each 0 once the input is
// used up, so that every input, however short, is a whole case.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace zephyrin {

class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return at_ < size_ ? data_[at_++] : uint8_t{0}; }
  bool Flag() { return (Byte() & 1) != 0; }
  uint16_t U16() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  uint32_t U32() {
    const uint32_t low = U16();
    return low | (uint32_t{U16()} << 16);
  }

  // A value in [low, high] (high - low below 65536): one byte when the span fits in one, else two.
  int32_t Range(int32_t low, int32_t high) {
    const uint32_t span = static_cast<uint32_t>(int64_t{high} - low) + 1;
    const uint32_t raw = span <= 256 ? Byte() : U16();
    return static_cast<int32_t>(low + int64_t{raw % span});
  }

  // A rectangle edge or offset: mostly in [low, high] (a span below 248), now and then a far value,
  // which makes rectangles inverted, too large to capture, or lie wholly outside every picture.
  int32_t Edge(int32_t low, int32_t high) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kFar[] = {kMin, kMin + 1, -(1 << 30), -300, 300, 1 << 30, kMax - 1, kMax};
    constexpr uint8_t kFirstFar = 256 - sizeof(kFar) / sizeof(kFar[0]);
    const uint8_t raw = Byte();
    if (raw >= kFirstFar) return kFar[raw - kFirstFar];
    return static_cast<int32_t>(low + int64_t{raw} % (int64_t{high} - low + 1));
  }

  size_t Remaining() const { return size_ - at_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace zephyrin
