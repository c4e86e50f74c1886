#pragma once
// Windows-1252, the code page that settings files without a byte-order mark are read in when they
// are not UTF-8. Mapped as Windows maps it: the five bytes the code page leaves undefined (81 8D
// 8F 90 9D) become the control characters of the same number, so every byte decodes, and
// decoding then encoding gives back the very same bytes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace zephyrin {

// The bytes as UTF-8 text.
std::string DecodeWindows1252(std::string_view bytes);

// UTF-8 text as bytes; nothing when a character has no byte in the code page (or the text is
// not valid UTF-8).
std::optional<std::string> EncodeWindows1252(std::string_view text);

// The simulated desktop's system code page.
class Windows1252CodePage final : public CodePage {
 public:
  std::string Decode(std::string_view bytes) const override { return DecodeWindows1252(bytes); }
  std::optional<std::string> Encode(std::string_view text) const override { return EncodeWindows1252(text); }
};

// One that holds no state, for whoever needs the code page by reference.
const CodePage& Windows1252();

}  // namespace zephyrin
