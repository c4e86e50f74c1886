#include "platform/win32/win32_code_page.h"

#include <windows.h>

#include <climits>

#include "platform/utf8.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {

std::string Win32CodePage::Decode(std::string_view bytes) const {
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
  return Utf8FromWide(wide);
}

std::optional<std::string> Win32CodePage::Encode(std::string_view text) const {
  if (!IsValidUtf8(text)) return std::nullopt;
  if (text.empty()) return std::string();
  // A system whose ANSI code page is UTF-8 takes the text as it is.
  if (GetACP() == CP_UTF8) return std::string(text);
  const std::wstring wide = WideFromUtf8(text);
  if (wide.empty() || wide.size() > INT_MAX) return std::nullopt;
  const int size = static_cast<int>(wide.size());
  BOOL substituted = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &substituted);
  if (length <= 0 || substituted) return std::nullopt;
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, nullptr, &substituted);
  // Only bytes that read back as the same text will do.
  if (substituted || Decode(bytes) != text) return std::nullopt;
  return bytes;
}

const CodePage& SystemCodePage() {
  static const Win32CodePage codePage;
  return codePage;
}

}  // namespace zephyrin
