#include "app/win32/base_template_dlg.h"

#include <shellapi.h>

#include "chrome/dialog_ids.h"
#include "chrome/main_window_layout.h"
#include "chrome/win32/about_dlg.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {

namespace {

HICON LoadProgramIcon(int width, int height) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource::kProgramIcon),
                                       IMAGE_ICON, width, height, LR_SHARED));
}

void Place(HWND control, const Placement& p) { MoveWindow(control, p.x, p.y, p.width, p.height, p.repaint); }

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(MainWindowHooks& hooks)
    : CSkinDialog(kMainDialogId, resource::kSkin), hooks_(hooks), display_(hooks.Preview()) {
  icon_ = LoadProgramIcon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  smallIcon_ = LoadProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

BOOL CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_ : icon_));
  display_.SubclassDlgItem(kPreviewId, *this);
  optionsIcons_[0].Load(resource::kFolderIcon, 16, 16);
  optionsIcons_[1].Load(resource::kPlayIcon, 16, 16);

  hooks_.Start(reinterpret_cast<WindowHandle>(hwnd_), *this, display_);
  if (hooks_.AlwaysOnTop()) {
    SetForegroundWindow(hwnd_);
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  } else {
    SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  hooks_.PlayStartSound();

  SetStatusText(StatusGames, "Games: 0", true);
  SetStatusText(StatusBest, "Best: 0", true);
  SetStatusText(StatusTokens, "Tokens: 0", true);

  LayOutControls();
  ScaleForScreen();

  SetTimer(hwnd_, kTimerSearch, 500, nullptr);
  SetTimer(hwnd_, kTimerClockDelay, 60000, nullptr);
  return TRUE;
}

void CBaseTemplateDlg::LayOutControls() {
  // The template's dialog units depend on the dialog font, which differs between systems: the
  // client area is made the skin's size and the preview put over the skin's DISPLAY panel in
  // pixels, so everything below lines up with the skin wherever the program runs.
  FitClientToSkin();
  Place(GetDlgItem(kPreviewId), kPreviewPlacement);
  const RECT client = GetClientRect();
  for (const Placement& p : MainControlLayout(client.right - client.left, client.bottom - client.top)) {
    Place(GetDlgItem(p.controlId), p);
  }
}

void CBaseTemplateDlg::ScaleForScreen() {
  const HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const SIZE skin = SkinSize();
  const auto size = HighDpiWindowSize(dpiX, dpiY, {skin.cx, skin.cy});
  if (!size) return;
  Place(GetDlgItem(kPreviewId), kPreviewPlacementHighDpi);
  SetWindowPos(hwnd_, nullptr, 0, 0, size->width, size->height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id) { hooks_.OnTimer(static_cast<uint32_t>(id)); }

BOOL CBaseTemplateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kAboutCommand) {
    CAboutDlg about(hooks_.ShellPort());
    about.DoModal();
    return TRUE;
  }
  if (hooks_.OnCommand(id)) return TRUE;
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CBaseTemplateDlg::OnClose() {
  // The tray icon, if the window was in the tray; harmless when it is not shown.
  NOTIFYICONDATAW tray{};
  tray.cbSize = sizeof tray;
  tray.hWnd = hwnd_;
  tray.uID = 1;
  Shell_NotifyIconW(NIM_DELETE, &tray);
  Default();
}

}  // namespace zephyrin
