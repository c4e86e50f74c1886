#include "platform/win32/module_path.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zephyrin {

std::string ModulePath() {
  // The call truncates silently when the buffer is too small; grow until the path fits.
  for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
    std::wstring path(size, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
    if (length == 0) return {};
    if (length < size) {
      path.resize(length);
      return Utf8FromWide(path);
    }
  }
  return {};
}

}  // namespace zephyrin
