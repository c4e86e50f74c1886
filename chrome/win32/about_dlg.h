#pragma once
// The About box: the program's icon, name and version, the copyright line, two blue links
// (the web site and the support address, which opens the contact page) and two notices.
#include <optional>
#include <string_view>

#include "platform/shell.h"
#include "toolkit/dialog.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class CAboutDlg : public CDialog {
 public:
  // Modal to the active window; the links open through the shell.
  explicit CAboutDlg(Shell& shell);

  static constexpr int kWebsiteAreaId = 1062;
  static constexpr int kContactAreaId = 1063;
  static constexpr int kWarningId = 1000;
  static constexpr int kTrademarkId = 999;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;
  void OnLButtonDown(UINT flags, POINT point) override;

 private:
  // The link under a point of the client area, if any.
  std::optional<std::string> LinkAt(POINT client) const;

  Shell& shell_;
  CFont noticeFont_;
  CFont linkFont_;
};

}  // namespace zephyrin
