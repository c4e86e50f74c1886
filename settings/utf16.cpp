/*
 * Converts text between UTF-8 and little-endian UTF-16 bytes, joining surrogate pairs when
 * decoding.
 */
#include "settings/utf16.h"

#include <cstdint>

#include "platform/utf8.h"

namespace zephyrin {
namespace {

void AppendUnit(std::string& out, uint32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() / 2);
  const size_t units = bytes.size() / 2;
  const auto unitAt = [&](size_t k) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * k])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * k + 1])) << 8;
  };
  for (size_t k = 0; k < units; ++k) {
    const uint32_t unit = unitAt(k);
    if (unit >= 0xD800 && unit <= 0xDBFF && k + 1 < units) {
      const uint32_t low = unitAt(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Units D83D DE00 give 10000 + F400 + 200 = 1F600 (hex); the extra step of k skips the low
        // half.
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    // A surrogate that gets here has no partner and is replaced alone: D83D 0041 gives U+FFFD,
    // then the next pass decodes 0041 as A.
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacementCharacter : unit);
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view text) {
  const std::u16string units = Utf16FromUtf8(text);
  std::string out;
  out.reserve(units.size() * 2);
  for (const char16_t unit : units) AppendUnit(out, unit);
  return out;
}

}  // namespace zephyrin
