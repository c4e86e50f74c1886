// The library's four entry points (C linkage, undecorated names; see register.def). Each shows
// its facility and returns at once.
#include <windows.h>

#include <memory>

#include "support/bug_report_window.h"
#include "support/help_window.h"
#include "support/support_pages.h"

using zephyrin::support::BugReportWindow;
using zephyrin::support::HelpWindow;
using zephyrin::support::LibraryWindow;

extern "C" {

void RequestAFeature() { zephyrin::support::OpenMakerPage(zephyrin::support::kFeatureRequestPage); }

void Forum() { zephyrin::support::OpenMakerPage(zephyrin::support::kForumPage); }

void HelpFile() { LibraryWindow::Open(std::make_unique<HelpWindow>()); }

void BugReport(const char* source, HWND window) {
  LibraryWindow::Open(std::make_unique<BugReportWindow>(source, window));
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  // Unloaded by FreeLibrary (not at process exit): the classes go with the code they point to.
  if (reason == DLL_PROCESS_DETACH && !reserved) {
    UnregisterClassW(zephyrin::support::kBugReportClassWide.text, instance);
    UnregisterClassW(zephyrin::support::kHelpClass, instance);
  }
  return TRUE;
}

}  // extern "C"
