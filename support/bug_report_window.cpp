#include "support/bug_report_window.h"

#include <commdlg.h>

#include <cstring>

#include "support/support_pages.h"

namespace zephyrin::support {

namespace {

constexpr int kIntroId = 100;
constexpr int kTextId = 101;
constexpr int kSaveId = 102;
constexpr int kCopyId = 103;
constexpr int kStatusId = 104;

constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kIntroHeight = 34;

std::wstring Widen(const char* text, size_t limit) {
  if (!text) return {};
  const int length = static_cast<int>(strnlen(text, limit));
  const int size = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, length, wide.data(), size);
  return wide;
}

std::wstring WindowString(HWND window, bool className) {
  wchar_t text[256] = {};
  if (className) {
    GetClassNameW(window, text, 256);
  } else {
    GetWindowTextW(window, text, 256);
  }
  return text;
}

std::wstring Now() {
  SYSTEMTIME time{};
  GetLocalTime(&time);
  wchar_t text[32] = {};
  wsprintfW(text, L"%04u-%02u-%02u %02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
  return text;
}

std::wstring ControlText(HWND control) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool WriteUtf8File(const std::wstring& path, const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes = "\xEF\xBB\xBF";  // so that every editor takes it as UTF-8
  const size_t start = bytes.size();
  bytes.resize(start + static_cast<size_t>(size));
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data() + start, size, nullptr,
                      nullptr);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  return CloseHandle(file) && ok;
}

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  bool copied = false;
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (EmptyClipboard()) {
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
  std::wstring game = L"none found";
  if (gameWindow && IsWindow(gameWindow)) {
    game = L"\"" + WindowString(gameWindow, false) + L"\" (" + WindowString(gameWindow, true) + L")";
  }
  const std::wstring from = Widen(source, 64);
  return L"Zephyrin bug report\r\n"
         L"Date: " + Now() + L"\r\n"
         L"Reported from: " + (from.empty() ? L"unknown" : from) + L"\r\n"
         L"Game window: " + game + L"\r\n"
         L"\r\n"
         L"What happened:\r\n\r\n\r\n"
         L"What you expected to happen:\r\n\r\n\r\n"
         L"How to make it happen again:\r\n\r\n";
}

BugReportWindow::BugReportWindow(const char* source, HWND gameWindow) : form_(BugReportForm(source, gameWindow)) {}

void BugReportWindow::CreateControls() {
  const std::wstring intro = L"Describe what went wrong, then save the report or copy it, and send it to " +
                             SupportAddress() + L".";
  AddControl(L"STATIC", intro.c_str(), SS_LEFT | SS_NOPREFIX, kIntroId);
  const HWND text = AddControl(L"EDIT", form_.c_str(),
                               WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                               kTextId);
  SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
  AddControl(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, kStatusId);
  AddControl(L"BUTTON", L"&Save...", BS_PUSHBUTTON | WS_TABSTOP, kSaveId);
  AddControl(L"BUTTON", L"&Copy", BS_PUSHBUTTON | WS_TABSTOP, kCopyId);
  AddControl(L"BUTTON", L"Close", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
}

HWND BugReportWindow::FirstFocus() const { return GetDlgItem(hwnd_, kTextId); }

void BugReportWindow::Layout(int width, int height) {
  const int margin = Scale(kMargin);
  const int buttonWidth = Scale(kButtonWidth);
  const int buttonHeight = Scale(kButtonHeight);
  const int introHeight = Scale(kIntroHeight);
  const int buttonsTop = height - margin - buttonHeight;
  Place(kIntroId, margin, margin, width - 2 * margin, introHeight);
  Place(kTextId, margin, margin + introHeight, width - 2 * margin, buttonsTop - margin - (margin + introHeight));
  int x = width - margin - buttonWidth;
  for (const int id : {int{IDCANCEL}, kCopyId, kSaveId}) {
    Place(id, x, buttonsTop, buttonWidth, buttonHeight);
    x -= buttonWidth + margin / 2;
  }
  Place(kStatusId, margin, buttonsTop + Scale(5), x + buttonWidth - margin, buttonHeight - Scale(5));
}

void BugReportWindow::OnCommand(int id) {
  if (id == kSaveId) Save();
  if (id == kCopyId) Copy();
}

std::wstring BugReportWindow::Report() const { return ControlText(GetDlgItem(hwnd_, kTextId)); }

void BugReportWindow::SetStatus(const std::wstring& text) const { SetDlgItemTextW(hwnd_, kStatusId, text.c_str()); }

void BugReportWindow::Save() {
  std::wstring file(32768, L'\0');
  const std::wstring suggested = L"Zephyrin bug report.txt";
  suggested.copy(file.data(), suggested.size());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = hwnd_;
  dialog.lpstrFilter = L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = L"Save Bug Report";
  dialog.lpstrDefExt = L"txt";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return;
  file.resize(file.find(L'\0'));
  if (WriteUtf8File(file, Report())) {
    SetStatus(L"Saved to " + file);
  } else {
    SetStatus(L"The report could not be saved to " + file);
  }
}

void BugReportWindow::Copy() {
  SetStatus(CopyToClipboard(hwnd_, Report()) ? L"Copied to the clipboard" : L"The clipboard is busy; try again");
}

}  // namespace zephyrin::support
