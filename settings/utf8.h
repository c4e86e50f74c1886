#pragma once
// UTF-8 one code point at a time: strict decoding (so that validity can be told), and encoding.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zephyrin {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at text[i], advancing i past it; nothing for a malformed, overlong, surrogate or
// cut-off sequence, advancing i by one byte.
std::optional<char32_t> NextUtf8CodePoint(std::string_view text, size_t& i);

void AppendUtf8(std::string& out, char32_t c);

bool IsValidUtf8(std::string_view text);

// The text with every malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace zephyrin
