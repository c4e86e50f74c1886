#include "platform/win32/window_text.h"

#include "platform/win32/wide_text.h"

namespace zephyrin {

std::string WindowClassName(HWND window) {
  wchar_t name[257];  // class names are at most 256 characters
  const int length = GetClassNameW(window, name, 257);
  return length > 0 ? Utf8FromWide({name, static_cast<size_t>(length)}) : std::string();
}

std::string WindowTitle(HWND window) {
  const int expected = GetWindowTextLengthW(window);
  if (expected <= 0) return {};
  // The length is an upper bound; the title may change between the two calls.
  std::wstring title(static_cast<size_t>(expected) + 1, L'\0');
  const int length = GetWindowTextW(window, title.data(), expected + 1);
  title.resize(static_cast<size_t>(length > 0 ? length : 0));
  return Utf8FromWide(title);
}

}  // namespace zephyrin
