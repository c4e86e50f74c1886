/*
 * Runs the main window: start-up binds the preview, starts the hooks, fills the status texts, lays
 * out the controls and only then starts the ticker and the timers. Commands and timers are offered
 * to the window's own commands_ first and to the hooks after that; commands and messages nobody
 * claims end in CSkinDialog. Every layout goes through Rescale, at start-up as well as after a
 * change of display scale.
 */
#include "app/win32/base_template_dlg.h"

#include "app/statistics.h"
#include "chrome/dialog_ids.h"
#include "chrome/main_window_layout.h"
#include "platform/dpi.h"
#include "resources/art/resource_ids.h"
#include "ticker/win32/ticker_window.h"
#include "ticker/win32/news_ticker_startup.h"

namespace zephyrin {

namespace {

// With LR_SHARED the system keeps the icon and frees it, so the handle must not be passed to
// DestroyIcon.
HICON LoadProgramIcon(int width, int height) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource::kProgramIcon),
                                       IMAGE_ICON, width, height, LR_SHARED));
}

void Place(HWND control, const Placement& p) { MoveWindow(control, p.x, p.y, p.width, p.height, p.repaint); }

}  // namespace

// Building commands_ already asks the hooks for the shell and the executable's path, so both must
// be available before Start is called.
CBaseTemplateDlg::CBaseTemplateDlg(MainWindowHooks& hooks)
    : CSkinDialog(kMainDialogId, resource::kSkin),
      hooks_(hooks),
      display_(Skin()),
      commands_(*this, hooks, hooks.ShellPort()) {
  icon_ = LoadProgramIcon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  smallIcon_ = LoadProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

BOOL CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_ : icon_));
  display_.SubclassDlgItem(kPreviewId, *this);
  const int32_t dpi = UsableDpi(static_cast<int32_t>(GetDpiForWindow(hwnd_)));
  // The options dialog's small icons, 16 pixels at 100 %.
  const int32_t iconSize = DpiScaled(16, dpi);
  optionsIcons_[0].Load(resource::kFolderIcon, iconSize, iconSize);
  optionsIcons_[1].Load(resource::kPlayIcon, iconSize, iconSize);

  // Start loads the settings, so it has to run before the topmost state and the start sound below
  // are read from them. The preview was bound above because the hooks receive it here.
  hooks_.Start(reinterpret_cast<WindowHandle>(hwnd_), *this, display_);
  if (hooks_.AlwaysOnTop()) SetForegroundWindow(hwnd_);
  PlaceTopmost(hwnd_, hooks_.AlwaysOnTop());
  hooks_.PlayStartSound();

  for (const StatusField field : {StatusGames, StatusBest, StatusTokens}) {
    SetStatusText(field, StatisticsText(field, 0), true);
  }
  // The tray record needs the window's handle, which exists only from dialog creation on, so this
  // cannot move to the constructor.
  commands_.Start(icon_, smallIcon_, {optionsIcons_[0].GetSafeHandle(), optionsIcons_[1].GetSafeHandle()});

  Rescale(dpi);

  StartNewsTicker(ticker_, hooks_.InputPort(), reinterpret_cast<WindowHandle>(hwnd_));
  // Last, so that the first tick finds the settings, status texts and layout in place.
  hooks_.StartTimers();
  return TRUE;
}

void CBaseTemplateDlg::Rescale(int32_t dpi) {
  // Must come first: the preview and the layout below read the scale back through Dpi().
  ScaleTo(UsableDpi(dpi));
  display_.SetDpi(Dpi());
  LayOutControls();
}

void CBaseTemplateDlg::LayOutControls() {
  // The template's dialog units depend on the dialog font, which differs between systems: the
  // client area is made the skin's size at the window's scale and everything is placed in pixels
  // over it, so it all lines up with the skin wherever the program runs.
  const MainWindowLayout layout = LayOutMainWindow(Dpi(), Expanded != 0);
  // The client area gets its size before the controls are placed in it.
  FitClient(layout.client);
  Place(GetDlgItem(kPreviewId), layout.preview);
  for (const Placement& p : layout.controls) Place(GetDlgItem(p.controlId), p);
  // The news ticker lies on its host; its thread made it there and never moves it, but a change of
  // scale moves the host.
  if (const HWND ticker = FindWindowExW(hwnd_, nullptr, kTickerWindowClass, nullptr)) {
    // The ticker is a child of the dialog, like its host, so the host's rectangle in the dialog's
    // client coordinates serves for it unchanged. During the first layout no ticker has been
    // started yet and the search finds none.
    const RECT host = ChildRect(GetDlgItem(kTickerHostId));
    SetWindowPos(ticker, nullptr, host.left, host.top, host.right - host.left, host.bottom - host.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Moves the window to the adjusted corner with the suggested size first; Rescale then fits the
// client area to the skin at the new scale, and the whole window is redrawn because every part of
// it may have changed.
void CBaseTemplateDlg::OnDpiChanged(int32_t dpi, const RECT& suggested) {
  const ScaleChange change =
      ChangeOfScale(dpi, {suggested.left, suggested.top, suggested.right, suggested.bottom}, Expanded != 0);
  SetWindowPos(hwnd_, nullptr, change.topLeft.x, change.topLeft.y, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Rescale(change.dpi);
  Invalidate(true);
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id) {
  // commands_ claims only the timer that hides the window in the tray; the other ids are the
  // controller's.
  if (!commands_.OnTimer(id)) hooks_.OnTimer(static_cast<uint32_t>(id));
}

BOOL CBaseTemplateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // The order decides who gets an id: the window's own menu commands, then the controller's, then
  // the dialog's standard handling.
  if (commands_.OnCommand(id)) return TRUE;
  if (hooks_.OnCommand(id)) return TRUE;
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CBaseTemplateDlg::OnClose() {
  commands_.OnClose();
  Default();
}

void CBaseTemplateDlg::OnSysCommand(UINT command, LPARAM) {
  commands_.OnSysCommand(command);
  Default();
}

LRESULT CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DPICHANGED && lParam) {
    // The high word of wParam is the new dpi, and lParam points to the rectangle the system
    // suggests for the window.
    OnDpiChanged(static_cast<int32_t>(HIWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
    return 0;
  }
  // An empty optional means "not mine". A result of 0 is a real answer and must not fall through
  // to the base class.
  if (const auto answer = commands_.OnMessage(message, wParam, lParam)) return *answer;
  return CSkinDialog::OnMessage(message, wParam, lParam);
}

void CBaseTemplateDlg::OnPaint() {
  // A minimised window has no skin to show, so the program icon is drawn instead.
  if (IsIconic(hwnd_)) {
    commands_.PaintMinimised();
  } else {
    CSkinDialog::OnPaint();
  }
}

}  // namespace zephyrin
