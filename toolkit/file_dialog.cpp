/*
 * Opens the system's file dialogs; both public functions share one routine and differ only in the
 * system call they give it.
 */
#include "toolkit/file_dialog.h"

#include <commdlg.h>

#include "platform/win32/wide_text.h"

namespace zephyrin {

namespace {

std::optional<std::string> Ask(const FileDialogOptions& options, BOOL(WINAPI* show)(OPENFILENAMEW*)) {
  std::wstring file(32768, L'\0');  // room for long paths
  // The buffer carries the initial name in and the chosen path out. At most 32767 units are
  // copied, so the last one stays NUL and a longer name is cut.
  options.initialName.copy(file.data(), file.size() - 1);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = options.owner;
  dialog.lpstrFilter = options.filter;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = options.title;
  dialog.lpstrDefExt = options.defaultExtension;
  dialog.Flags = options.flags | OFN_EXPLORER;
  // The call returns zero for a cancel and for an error alike.
  if (!show(&dialog)) return std::nullopt;
  file.resize(file.find(L'\0'));
  return Utf8FromWide(file);
}

}  // namespace

std::optional<std::string> AskOpenFileName(const FileDialogOptions& options) {
  return Ask(options, GetOpenFileNameW);
}

std::optional<std::string> AskSaveFileName(const FileDialogOptions& options) {
  return Ask(options, GetSaveFileNameW);
}

}  // namespace zephyrin
