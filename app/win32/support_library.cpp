/*
 * Loads the support library from the executable's directory when a command first needs it, and
 * calls its entry points by name. The constructor only works out the path; each command goes
 * through Load and then Find, and does nothing if either fails. The destructor closes the
 * library's windows before the module is released.
 */
#include "app/win32/support_library.h"

#include <vector>

#include "platform/win32/wide_text.h"
#include "settings/paths.h"

namespace zephyrin {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "X:\..." or "\\server\...": a path that names one file whatever the current directory.
bool IsFullPath(std::string_view path) {
  // "C:\app.exe" passes, but "C:app.exe" does not: without the separator it depends on the drive's
  // current directory. The size test comes first, so short strings are never read past their end.
  const bool drive = path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]);
  const bool network = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]);
  return drive || network;
}

HMODULE LoadFrom(const std::wstring& path) {
  // A damaged file must not bring up the system's error box.
  DWORD oldMode = 0;
  // The old mode is put back below, as the setting holds for the whole thread.
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode);
  // The library's own imports come from its directory and the system's, not the search path.
  HMODULE module =
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module && GetLastError() == ERROR_INVALID_PARAMETER) {  // systems without those flags
    // This flag is defined only for absolute paths, which the IsFullPath check in the constructor
    // ensures.
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  SetThreadErrorMode(oldMode, nullptr);
  return module;
}

struct ThreadWindows {
  HINSTANCE module;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectModuleWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ThreadWindows*>(context);
  if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == search->module) {
    search->found.push_back(window);
  }
  // TRUE keeps the enumeration going. Windows are only collected here and destroyed afterwards, so
  // the list does not change while it is being walked.
  return TRUE;
}

}  // namespace

SupportLibrary::SupportLibrary(std::string_view executablePath) {
  // For any other path path_ stays empty, and Load then fails without trying.
  if (IsFullPath(executablePath)) path_ = WideFromUtf8(ReplaceFileName(executablePath, kSupportLibraryName));
}

SupportLibrary::~SupportLibrary() {
  if (!module_) return;
  // The window procedures lie in the library's code, so its windows must be gone before module_
  // frees it. Only this thread's windows are searched, because DestroyWindow works only on the
  // thread that created the window.
  ThreadWindows windows{module_.get(), {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectModuleWindow, reinterpret_cast<LPARAM>(&windows));
  for (const HWND window : windows.found) DestroyWindow(window);
}

bool SupportLibrary::Load() {
  // A failed load leaves module_ empty, so the next command tries again.
  if (!module_ && !path_.empty()) module_.Reset(LoadFrom(path_));
  return static_cast<bool>(module_);
}

// Call only after Load has succeeded. A missing entry point gives null, which the callers test
// before calling.
template <typename Function>
Function SupportLibrary::Find(const char* name) const {
  const FARPROC entry = GetProcAddress(module_.get(), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
}

void SupportLibrary::Call(const char* name) {
  if (!Load()) return;
  if (const auto call = Find<void (*)()>(name)) call();
}

void SupportLibrary::RequestAFeature() { Call("RequestAFeature"); }
void SupportLibrary::Forum() { Call("Forum"); }
void SupportLibrary::HelpFile() { Call("HelpFile"); }

void SupportLibrary::BugReport(const char* source, HWND gameWindow) {
  if (!Load()) return;
  if (const auto call = Find<void (*)(const char*, HWND)>("BugReport")) call(source, gameWindow);
}

}  // namespace zephyrin
