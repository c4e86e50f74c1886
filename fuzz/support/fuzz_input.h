#pragma once
// Taking a fuzz input apart. The first byte is a separator; the fields that follow are each ended by
// it, and whatever is left is the rest. Seeds stay readable text, e.g. "|SPEED|PlaySpeed:|7|[SPEED]...".
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

namespace zephyrin {

class FuzzFields {
 public:
  FuzzFields(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {
    if (!rest_.empty()) {
      separator_ = rest_.front();
      rest_.remove_prefix(1);
    }
  }

  // The next field; empty once the input is used up.
  std::string_view Text() {
    const size_t end = rest_.find(separator_);
    const std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return field;
  }

  // The next field as a decimal number, saturated to 32 bits; 0 when it is none.
  int32_t Int() {
    const std::string_view field = Text();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) return field.front() == '-' ? kMin : kMax;
    if (error != std::errc{}) return 0;
    return static_cast<int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
  }

  std::string_view Rest() const { return rest_; }

 private:
  static constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  static constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

  char separator_ = '\0';
  std::string_view rest_;
};

// The bytes in a heap block of exactly their size, so that AddressSanitizer reports a read one past the
// end (a view into the middle of the fuzz input would read the next field's bytes unnoticed).
class ExactCopy {
 public:
  explicit ExactCopy(std::string_view bytes) : size_(bytes.size()), data_(new char[bytes.size()]) {
    if (size_ != 0) std::memcpy(data_.get(), bytes.data(), size_);
  }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  size_t size_;
  std::unique_ptr<char[]> data_;
};

}  // namespace zephyrin
