#pragma once
// The system's file-open and file-save dialogs, new-style.
#include <windows.h>
#include <commdlg.h>

#include <optional>
#include <string>

namespace zephyrin {

struct FileDialogOptions {
  HWND owner = nullptr;
  const wchar_t* title = nullptr;             // null: the system's own
  const wchar_t* filter = nullptr;            // pairs of NUL-ended strings; null: no filter list
  const wchar_t* defaultExtension = nullptr;  // added to a name typed without one
  std::wstring initialName;
  DWORD flags = 0;  // OFN_ options
};

// The chosen file's full path (UTF-8); nothing when the user cancelled.
std::optional<std::string> AskOpenFileName(const FileDialogOptions& options);
std::optional<std::string> AskSaveFileName(const FileDialogOptions& options);

}  // namespace zephyrin
