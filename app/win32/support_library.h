#pragma once
// The support library "Register.dll": feature request, web site, instructions and bug report.
// It is loaded on first use, and only from the executable's own directory (never by the search
// path, so a library of that name elsewhere is never picked up). Without it, its commands do
// nothing.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/owned_handle.h"

namespace zephyrin {

inline constexpr std::string_view kSupportLibraryName = "Register.dll";

class SupportLibrary {
 public:
  // executablePath: the program's full path (UTF-8).
  explicit SupportLibrary(std::string_view executablePath);
  SupportLibrary(const SupportLibrary&) = delete;
  SupportLibrary& operator=(const SupportLibrary&) = delete;
  // Closes the library's windows on this thread before it is unloaded.
  ~SupportLibrary();

  void RequestAFeature();
  void Forum();
  void HelpFile();
  // gameWindow: the game's window, null when none is known.
  void BugReport(const char* source, HWND gameWindow);

 private:
  bool Load();
  // Calls the library's entry point of that name that takes nothing, if there is one.
  void Call(const char* name);
  // The library's entry point of that name, or null.
  template <typename Function>
  Function Find(const char* name) const;

  std::wstring path_;  // empty when the executable's path is not a full one
  OwnedHandle<HMODULE, FreeLibrary> module_;
};

}  // namespace zephyrin
