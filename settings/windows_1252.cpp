/*
 * Converts text between Windows-1252 bytes and UTF-8 through one 32-entry table, which decoding
 * indexes by byte and encoding searches by code point, so a change to an entry reaches both
 * directions.
 */
#include "settings/windows_1252.h"

#include <algorithm>
#include <array>

#include "platform/utf8.h"

namespace zephyrin {
namespace {

// Bytes 80 to 9F; every other byte is the code point of its own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOf(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte; }

std::optional<char> ByteOf(char32_t c) {
  // 0x80 to 0x9F is left to the table: U+0081 is found there at index 1 and gives byte 0x81, while
  // U+0080 is not in it and has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return std::nullopt;
  return static_cast<char>(0x80 + (found - kHighControls.begin()));
}

}  // namespace

std::string DecodeWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
  return out;
}

std::optional<std::string> EncodeWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // The loop has no step of its own: this call must move i past the character it reads.
    const std::optional<char32_t> c = NextUtf8CodePoint(text, i);
    const std::optional<char> byte = c ? ByteOf(*c) : std::nullopt;
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

const CodePage& Windows1252() {
  static const Windows1252CodePage codePage;
  return codePage;
}

}  // namespace zephyrin
