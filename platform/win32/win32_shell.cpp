/*
 * Passes addresses, sound files and downloads on to the system and HttpDownload; failures to open
 * or play are not reported to the caller.
 */
#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

#include "platform/win32/http_download.h"
#include "platform/win32/web_address.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {

void Win32Shell::OpenUrl(const std::string& url) {
  // Must come before ShellExecuteW, whose "open" would also start a program or document.
  if (!IsWebAddress(url)) return;
  ShellExecuteW(nullptr, L"open", WideFromUtf8(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Shell::PlaySoundAsync(const std::string& path) {
  PlaySoundW(WideFromUtf8(path).c_str(), nullptr, SND_ASYNC | SND_FILENAME);
}

std::optional<std::string> Win32Shell::Download(const std::string& url, uint32_t timeoutMilliseconds) {
  return HttpDownload(url, timeoutMilliseconds);
}

}  // namespace zephyrin
