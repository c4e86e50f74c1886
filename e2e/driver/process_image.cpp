/*
 * Goes from a window to its process id, opens that process with the limited query right, and asks
 * for its image path, giving nothing if opening or asking fails.
 */
#include "e2e/driver/process_image.h"

#include "platform/win32/owned_handle.h"

namespace zephyrin::driver {

std::optional<std::wstring> ProcessImagePath(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const OwnedHandle<HANDLE, CloseHandle> process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process.get()) return std::nullopt;
  std::wstring path(32768, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return std::nullopt;
  // On success length is the count without the terminator, so this drops the unused zeros.
  path.resize(length);
  return path;
}

}  // namespace zephyrin::driver
