/*
 * Runs the About box. OnInitDialog fills in the two notices and builds the fonts, OnPaint draws
 * the links as plain text, and the mouse handlers ask LinkAt which page lies under the pointer.
 * Painting and hit testing both read the link areas from the same child controls, so the hand
 * cursor and the clicks match what is drawn.
 */
#include "chrome/win32/about_dlg.h"

#include <string>

#include "chrome/about_links.h"
#include "chrome/dialog_ids.h"
#include "platform/dpi.h"
#include "platform/win32/wide_text.h"
#include "site/maker_site.h"

namespace zephyrin {

namespace {

constexpr wchar_t kWarning[] =
    L"Warning: this program is protected by copyright law.  Copying or distributing it, or any part of it, "
    L"without permission is not allowed.";
constexpr wchar_t kTrademark[] =
    L"Zove is a trademark of its owner, who does not make, sponsor or endorse this program.  "
    L"Zephyrin is a trademark of its makers.  All other names belong to their respective owners.";

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);

Rect ToRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

CAboutDlg::CAboutDlg(Shell& shell) : CDialog(kAboutDialogId), shell_(shell) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterOnOwner();
  // Thin 11-pixel text in the platform's default face, at the dialog's display scale.
  const auto dpi = UsableDpi(static_cast<int32_t>(GetDpiForWindow(hwnd_)));
  LOGFONTW notice{};
  // A positive height asks for the character cell, leading included; at 192 dpi the cell is 22
  // high and 10 wide.
  notice.lfHeight = DpiScaled(11, dpi);
  notice.lfWidth = DpiScaled(5, dpi);
  notice.lfWeight = FW_EXTRALIGHT;
  notice.lfCharSet = DEFAULT_CHARSET;
  noticeFont_.Create(notice);
  for (const auto& [id, text] : {std::pair{kWarningId, kWarning}, std::pair{kTrademarkId, kTrademark}}) {
    const HWND control = GetDlgItem(id);
    // The control only borrows the font handle, so the font is a member that outlives this call.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_.GetSafeHandle()), TRUE);
    SetWindowTextW(control, text);
  }
  // The links in the dialog's own face, underlined.
  LOGFONTW link{};
  const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
  // WM_GETFONT gives null when the dialog uses the system font. The description is copied, so
  // underlining it leaves the dialog's own font alone.
  if (dialogFont && GetObjectW(dialogFont, sizeof link, &link)) {
    link.lfUnderline = TRUE;
    linkFont_.Create(link);
  }
  return TRUE;
}

void CAboutDlg::OnPaint() {
  CPaintDC dc(hwnd_);
  const HDC target = dc.GetSafeHdc();
  SelectedObject font(target, linkFont_.GetSafeHandle());
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, kLinkBlue);
  const std::pair<int, std::string> links[] = {{kWebsiteAreaId, MakerSiteText()},
                                               {kContactAreaId, MakerSupportMailAddress()}};
  for (const auto& [id, text] : links) {
    RECT area = ChildRect(GetDlgItem(id));
    const std::wstring wide = WideFromUtf8(text);
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next letter; DT_VCENTER
    // works only together with DT_SINGLELINE.
    DrawTextW(target, wide.c_str(), static_cast<int>(wide.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

std::optional<std::string> CAboutDlg::LinkAt(POINT client) const {
  return AboutLinkAt({client.x, client.y}, ToRect(ChildRect(GetDlgItem(kWebsiteAreaId))),
                     ToRect(ChildRect(GetDlgItem(kContactAreaId))));
}

BOOL CAboutDlg::OnSetCursor(HWND window, UINT hitTest, UINT) {
  // The message also arrives for child windows and for the frame; those keep their usual cursor.
  if (window != hwnd_ || hitTest != HTCLIENT) return FALSE;
  POINT cursor{};
  // The message carries no position, so the pointer is read in screen coordinates and converted to
  // the client ones LinkAt compares.
  GetCursorPos(&cursor);
  ScreenToClient(hwnd_, &cursor);
  if (!LinkAt(cursor)) return FALSE;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return TRUE;
}

void CAboutDlg::OnLButtonDown(UINT, POINT point) {
  if (const auto page = LinkAt(point)) shell_.OpenUrl(*page);
  Default();
}

}  // namespace zephyrin
