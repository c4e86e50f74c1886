/*
 * Prepares a report form as text, shows it in an edit control and lets the user save or copy what
 * the control holds. The constructor builds the form before there is a window; the base class
 * later calls CreateControls and Layout and passes button clicks to OnCommand. Save and Copy read
 * the edit control afresh and not form_, so the user's own words are included, and both put their
 * outcome in the status line.
 */
#include "support/bug_report_window.h"

#include <cstring>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"
#include "support/support_pages.h"
#include "toolkit/file_dialog.h"

namespace zephyrin::support {

namespace {

// The ids have to differ within this window and stay clear of IDOK and IDCANCEL, which the base
// class handles before OnCommand.
constexpr int kIntroId = 100;
constexpr int kTextId = 101;
constexpr int kSaveId = 102;
constexpr int kCopyId = 103;
constexpr int kStatusId = 104;

constexpr int kIntroHeight = 34;

std::string Now() {
  SYSTEMTIME time{};
  GetLocalTime(&time);
  char text[32] = {};
  wsprintfA(text, "%04u-%02u-%02u %02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
  return text;
}

// True only if the file opened, the full count of bytes was written and the handle closed without
// error. CREATE_ALWAYS replaces the content of an existing file.
bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  // CloseHandle stands on the left so that it runs after a failed write too; behind a false `ok`,
  // && would skip it and leak the handle.
  return CloseHandle(file) && ok;
}

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  bool copied = false;
  // One character more than the text, for the terminating null that CF_UNICODETEXT requires: 3
  // characters take 8 bytes.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (EmptyClipboard()) {
    // The clipboard takes movable global memory, and the block has to be unlocked before it is
    // handed over.
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      if (void* target = GlobalLock(memory)) {
        std::memcpy(target, text.c_str(), bytes);
        GlobalUnlock(memory);
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      }
      if (!copied) GlobalFree(memory);  // the clipboard owns it only once it took it
    }
  }
  CloseClipboard();
  return copied;
}

}  // namespace

std::wstring BugReportForm(const char* source, HWND gameWindow) {
  std::string game = "none found";
  if (gameWindow && IsWindow(gameWindow)) {
    game = "\"" + WindowTitle(gameWindow) + "\" (" + WindowClassName(gameWindow) + ")";
  }
  // Reads at most 64 bytes of `source`, so a longer text is cut there; null and empty both end as
  // "unknown" in the form.
  const std::string from = source ? std::string(source, strnlen(source, 64)) : std::string();
  std::string form = "Zephyrin bug report\r\n";
  form += "Date: " + Now() + "\r\n";
  form += "Reported from: " + (from.empty() ? std::string("unknown") : from) + "\r\n";
  form += "Game window: " + game + "\r\n\r\n";
  form += "What happened:\r\n\r\n\r\n";
  form += "What you expected to happen:\r\n\r\n\r\n";
  form += "How to make it happen again:\r\n\r\n";
  return WideFromUtf8(form);
}

BugReportWindow::BugReportWindow(const char* source, HWND gameWindow)
    : form_(BugReportForm(source, gameWindow)) {}

void BugReportWindow::CreateControls() {
  const std::wstring intro =
      L"Describe what went wrong, then save the report or copy it, and send it to " + SupportAddress() + L".";
  AddControl(L"STATIC", intro.c_str(), SS_LEFT | SS_NOPREFIX, kIntroId);
  const HWND text = AddControl(
      L"EDIT", form_.c_str(),
      WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, kTextId);
  // Zero raises the limit on typed text from the control's default to its maximum, so a long
  // report is not cut off while typing.
  SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
  AddControl(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, kStatusId);
  AddControl(L"BUTTON", L"&Save...", BS_PUSHBUTTON | WS_TABSTOP, kSaveId);
  AddControl(L"BUTTON", L"&Copy", BS_PUSHBUTTON | WS_TABSTOP, kCopyId);
  AddControl(L"BUTTON", L"Close", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
}

HWND BugReportWindow::FirstFocus() const { return GetDlgItem(hwnd_, kTextId); }

void BugReportWindow::Layout(int width, int height) {
  const int margin = Scale(kMargin);
  const int textTop = margin + Scale(kIntroHeight);
  const RECT buttons = PlaceButtonRow({IDCANCEL, kCopyId, kSaveId}, width, height);
  Place(kIntroId, margin, margin, width - 2 * margin, textTop - margin);
  // The text takes the height between intro and buttons. For 480 by 380 at 96 dots per inch
  // textTop is 44 and buttons.top 344, so the height is 290 and a margin of 10 stays above the
  // buttons.
  Place(kTextId, margin, textTop, width - 2 * margin, buttons.top - margin - textTop);
  Place(kStatusId, margin, buttons.top + Scale(5), buttons.left - 2 * margin,
        buttons.bottom - buttons.top - Scale(5));
}

void BugReportWindow::OnCommand(int id) {
  if (id == kSaveId) Save();
  if (id == kCopyId) Copy();
}

void BugReportWindow::SetStatus(const std::string& text) const {
  SetDlgItemTextW(hwnd_, kStatusId, WideFromUtf8(text).c_str());
}

void BugReportWindow::Save() {
  FileDialogOptions options;
  options.owner = hwnd_;
  options.title = L"Save Bug Report";
  // Pairs of label and pattern, separated by nulls; a double null ends the list.
  options.filter = L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
  options.defaultExtension = L"txt";
  options.initialName = L"Zephyrin bug report.txt";
  options.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  const std::optional<std::string> file = AskSaveFileName(options);
  // Without a file name nothing is written and the status line keeps its text.
  if (!file) return;
  // With a byte-order mark, so that every editor reads it as UTF-8.
  const bool saved = WriteFileBytes(*file, "\xEF\xBB\xBF" + WindowTitle(GetDlgItem(hwnd_, kTextId)));
  SetStatus((saved ? "Saved to " : "The report could not be saved to ") + *file);
}

void BugReportWindow::Copy() {
  const std::wstring report = WideFromUtf8(WindowTitle(GetDlgItem(hwnd_, kTextId)));
  SetStatus(CopyToClipboard(hwnd_, report) ? "Copied to the clipboard" : "The clipboard is busy; try again");
}

}  // namespace zephyrin::support
