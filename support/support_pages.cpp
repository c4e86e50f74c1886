#include "support/support_pages.h"

#include <windows.h>
#include <shellapi.h>

namespace zephyrin::support {

namespace {

std::wstring FromAscii(std::string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

void OpenMakerPage(std::string_view page) {
  const std::wstring address = FromAscii(kMakerHomePage) + FromAscii(page);
  ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::wstring SupportAddress() { return FromAscii(kSupportAddress); }

}  // namespace zephyrin::support
