#pragma once
// The bug-report window ("libBRDlg", "Send Bug Report"): the user writes a report into a
// prepared form, then saves it to a file or copies it to send it to the makers.
#include <string>

#include "support/bug_report_identity.h"
#include "support/library_window.h"

namespace zephyrin::support {

class BugReportWindow : public LibraryWindow {
 public:
  // source: where the report was asked for; gameWindow: the game's window, or null.
  BugReportWindow(const char* source, HWND gameWindow);

 protected:
  const wchar_t* ClassName() const override { return kBugReportClassWide.text; }
  const wchar_t* Title() const override { return kBugReportTitleWide.text; }
  SIZE ClientSize() const override { return SIZE{480, 380}; }
  void CreateControls() override;
  void Layout(int width, int height) override;
  void OnCommand(int id) override;
  HWND FirstFocus() const override;

 private:
  void Save();
  void Copy();
  void SetStatus(const std::string& text) const;

  std::wstring form_;  // the report as it opens
};

// The form a new report starts from.
std::wstring BugReportForm(const char* source, HWND gameWindow);

}  // namespace zephyrin::support
