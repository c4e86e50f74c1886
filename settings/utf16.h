#pragma once
// Conversions between UTF-8 text and UTF-16 little-endian bytes, lenient both ways: anything
// that cannot be decoded becomes U+FFFD, never an error.
#include <string>
#include <string_view>

namespace zephyrin {

// UTF-16 LE bytes (no byte-order mark; an odd trailing byte is ignored) to UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes);

// UTF-8 text to UTF-16 LE bytes without a byte-order mark.
std::string Utf8ToUtf16Le(std::string_view text);

}  // namespace zephyrin
