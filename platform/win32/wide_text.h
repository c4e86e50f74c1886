#pragma once
// UTF-8 on our side of the ports, UTF-16 on the Windows side.
#include <string>
#include <string_view>

namespace zephyrin {

// Invalid sequences become U+FFFD in either direction.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace zephyrin
