#pragma once
// The instructions: how to use the program, in a window of the library.
#include "support/library_window.h"

namespace zephyrin::support {

inline constexpr wchar_t kHelpClass[] = L"libHelpDlg";
inline constexpr wchar_t kHelpTitle[] = L"Zephyrin Instructions";

class HelpWindow : public LibraryWindow {
 protected:
  const wchar_t* ClassName() const override { return kHelpClass; }
  const wchar_t* Title() const override { return kHelpTitle; }
  SIZE ClientSize() const override { return SIZE{520, 440}; }
  void CreateControls() override;
  void Layout(int width, int height) override;
  void OnCommand(int) override {}
  HWND FirstFocus() const override;
};

}  // namespace zephyrin::support
