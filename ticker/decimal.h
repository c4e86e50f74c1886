#pragma once
// Reading a signed decimal number the way the C library's "%d" does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zephyrin {

// Skips white space from `pos`, then reads an optional sign and at least one digit. Values beyond the
// 32-bit range saturate. Leaves `pos` after the last character read; nothing when there is no digit.
std::optional<int32_t> ReadDecimal(std::string_view text, size_t& pos);

// atoi: the leading number of `text`, 0 when it has none.
int32_t LeadingInteger(std::string_view text);

}  // namespace zephyrin
