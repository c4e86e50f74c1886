/*
 * Reads signed decimal numbers at a position the caller keeps, so that several can be read in turn
 * from one text.
 */
#include "ticker/decimal.h"

#include <algorithm>
#include <limits>

namespace zephyrin {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int32_t> ReadDecimal(std::string_view text, size_t& pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  // On failure `pos` has already moved past the white space and the sign.
  if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
  // One past the largest magnitude, so that the negative limit is reachable.
  constexpr int64_t kCap = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    // Capping at every digit keeps the product far inside 64 bits, however long the number is.
    magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kCap);
  }
  // 99999999999 gives 2147483647, and with a minus sign -2147483648.
  const int64_t value = negative ? -magnitude : std::min(magnitude, kCap - 1);
  return static_cast<int32_t>(value);
}

int32_t LeadingInteger(std::string_view text) {
  size_t pos = 0;
  return ReadDecimal(text, pos).value_or(0);
}

}  // namespace zephyrin
