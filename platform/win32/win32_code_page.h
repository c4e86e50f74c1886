#pragma once
// The system's ANSI code page (CP_ACP), single- or double-byte, through MultiByteToWideChar and
// WideCharToMultiByte.
#include "platform/code_page.h"

namespace zephyrin {

class Win32CodePage final : public CodePage {
 public:
  std::string Decode(std::string_view bytes) const override;
  std::optional<std::string> Encode(std::string_view text) const override;
};

// The one the program reads its settings file with; it holds no state.
const CodePage& SystemCodePage();

}  // namespace zephyrin
