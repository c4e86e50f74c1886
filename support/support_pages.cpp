/*
 * Joins page paths to the build-time site, converts the results to wide text and has the shell
 * open pages in the user's browser.
 */
#include "support/support_pages.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/wide_text.h"
#include "site/maker_site.h"

namespace zephyrin::support {

void OpenMakerPage(std::string_view page) {
  const std::wstring address = WideFromUtf8(MakerPage(page));
  ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::wstring SupportAddress() { return WideFromUtf8(MakerSupportMailAddress()); }

}  // namespace zephyrin::support
