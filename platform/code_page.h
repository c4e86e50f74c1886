#pragma once
// The system's code page: how text files without a byte-order mark that are not UTF-8 are read and
// written (on Windows the ANSI code page, single- or double-byte; Windows-1252 on the simulated
// desktop).
#include <optional>
#include <string>
#include <string_view>

namespace zephyrin {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // The bytes as UTF-8 text, as the system reads them: every byte sequence decodes to something.
  virtual std::string Decode(std::string_view bytes) const = 0;
  // UTF-8 text as the code page's bytes; nothing when a character has no bytes of its own there
  // (no substitute, no look-alike), or the text is not valid UTF-8.
  virtual std::optional<std::string> Encode(std::string_view text) const = 0;
};

}  // namespace zephyrin
