#pragma once
// UTF-8 text as the program keeps it, decoded leniently: a byte that does not begin a well-formed
// sequence becomes U+FFFD, never an error.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zephyrin {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Decodes the code point at text[i] and moves i past it. A malformed sequence (bad lead or
// continuation byte, cut off, overlong, a surrogate, beyond U+10FFFF) yields nothing and moves i
// on by one byte only, so that validity can be told.
std::optional<char32_t> NextUtf8CodePoint(std::string_view text, size_t& i);

// The same, with U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view text, size_t& i);

void AppendUtf8(std::string& out, char32_t c);

bool IsValidUtf8(std::string_view text);

// The text with every malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// UTF-16 code units, a code point above U+FFFF as a surrogate pair.
std::u16string Utf16FromUtf8(std::string_view text);

// `text` without a leading UTF-8 byte-order mark.
std::string_view WithoutUtf8ByteOrderMark(std::string_view text);

}  // namespace zephyrin
