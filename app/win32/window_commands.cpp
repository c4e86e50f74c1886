/*
 * Carries out the main window's menu commands and its life in the tray. Minimising with
 * MinimizeToTray set starts a short timer; when it fires, the window hides and the tray icon
 * appears, whose events come back through OnMessage to restore the window or open the tray menu.
 * Options and the tray menu first check for an open modal dialog and bring that forward instead.
 * Start needs an existing window, as it gives the window's handle to the tray icon's record.
 */
#include "app/win32/window_commands.h"

#include "app/win32/collapse.h"
#include "app/win32/room_links.h"
#include "app/win32/window_command_ids.h"
#include "chrome/win32/about_dlg.h"
#include "platform/win32/win32_code_page.h"
#include "toolkit/gdi.h"

namespace zephyrin {

namespace {

constexpr char kBugReportSource[] = "hlpmenu";

}  // namespace

void PlaceTopmost(HWND window, bool topmost) {
  SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The hooks are asked for the executable's path already here, so they must know it before any
// start-up step.
WindowCommands::WindowCommands(CSkinDialog& window, WindowCommandHooks& hooks, Shell& shell)
    : window_(window),
      hooks_(hooks),
      shell_(shell),
      support_(hooks.ExecutablePath()),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

void WindowCommands::Start(HICON icon, HICON smallIcon, CProgramOptions::Icons optionsIcons) {
  icon_ = icon;
  optionsIcons_ = optionsIcons;
  tray_.Prepare(window_.GetSafeHwnd(), smallIcon ? smallIcon : icon);
}

bool WindowCommands::OnCommand(int id) {
  switch (id) {
    case command::kProgramOptions:
    case command::kTrayOptions: Options(); return true;
    case command::kRequestAFeature: support_.RequestAFeature(); return true;
    case command::kAbout: {
      CAboutDlg about(shell_);
      about.DoModal();
      return true;
    }
    case command::kWebsite: support_.Forum(); return true;
    case command::kInstructions: support_.HelpFile(); return true;
    case command::kBugReport:
      support_.BugReport(kBugReportSource, reinterpret_cast<HWND>(hooks_.GameWindow()));
      return true;
    case command::kTrayRestore: Restore(); return true;
    case command::kAppExit: SendMessageW(window_.GetSafeHwnd(), WM_CLOSE, 0, 0); return true;
    case command::kCollapse: ToggleCollapse(window_, hooks_.AutoPlayOn()); return true;
    default: break;
  }
  // Room ids are not in the switch; an empty address means the id is no room either, and false
  // leaves it to the caller.
  const std::string room = RoomAddress(id);
  if (room.empty()) return false;
  shell_.OpenUrl(room);
  return true;
}

void WindowCommands::Options() {
  if (ModalOpen()) {
    BringForwardModal();
    return;
  }
  Settings& settings = hooks_.ProgramSettings();
  CProgramOptions dialog(window_.GetSafeHwnd(), settings, shell_, hooks_.ExecutablePath(), optionsIcons_);
  if (dialog.DoModal() != IDOK) return;
  TakeChosenSettings(settings, dialog.Chosen(), dialog.SaveProblem(), CConfig(hooks_.ExecutablePath(), SystemCodePage()));
  // The reference is to the program's own record, so this reads the value as TakeChosenSettings
  // left it.
  PlaceTopmost(window_.GetSafeHwnd(), settings.AlwaysOnTop);
}

void WindowCommands::OnSysCommand(UINT command) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF022
  // still counts as SC_MINIMIZE, 0xF020.
  if ((command & 0xFFF0) == SC_MINIMIZE && hooks_.ProgramSettings().MinimizeToTray) {
    SetTimer(window_.GetSafeHwnd(), kTimerHideToTray, kHideToTrayDelay, nullptr);
  }
}

bool WindowCommands::OnTimer(UINT_PTR id) {
  if (id != kTimerHideToTray) return false;
  // A window timer repeats until killed; one minimise must hide the window once.
  KillTimer(window_.GetSafeHwnd(), kTimerHideToTray);
  HideToTray();
  return true;
}

void WindowCommands::HideToTray() {
  const HWND window = window_.GetSafeHwnd();
  // Restored again within the delay: the user wants the window, not the tray.
  if (!IsIconic(window)) return;
  ShowWindow(window, SW_HIDE);
  tray_.Add();
}

void WindowCommands::Restore() {
  // Restoring comes before the monitor check, because KeepWholeOnAMonitor passes over a window
  // that is still minimised.
  ShowWindow(window_.GetSafeHwnd(), SW_RESTORE);
  // Its monitor may have gone while it was in the tray.
  hooks_.KeepOnMonitor();
  tray_.Remove();
}

// A modal dialog disables its owner while it runs, so the window's own state tells, without a flag
// to keep in step.
bool WindowCommands::ModalOpen() const { return !IsWindowEnabled(window_.GetSafeHwnd()); }

void WindowCommands::BringForwardModal() const {
  SetForegroundWindow(GetLastActivePopup(window_.GetSafeHwnd()));
}

void WindowCommands::ShowTrayMenu() {
  const HWND window = window_.GetSafeHwnd();
  if (ModalOpen()) {  // the open dialog answers first
    BringForwardModal();
    return;
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  SetForegroundWindow(window);
  // The popup belongs to this loaded menu and is destroyed with it, so the owner must outlive the
  // tracking below.
  const OwnedHandle<HMENU, DestroyMenu> menu(
      LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kTrayMenuId)));
  if (const HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr) {
    // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND to the window, not as a result
    // here.
    TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, window,
                   nullptr);
  }
  // Without a message after it, the menu may stay open when the user clicks elsewhere.
  PostMessageW(window, WM_NULL, 0, 0);
}

std::optional<LRESULT> WindowCommands::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYDRAGICON) return reinterpret_cast<LRESULT>(icon_);
  if (message == WM_DISPLAYCHANGE) {
    // A monitor taken away may leave the window partly on none; the system brings back only
    // windows that lie wholly off every monitor.
    hooks_.KeepOnMonitor();
    return std::nullopt;
  }
  // A failed registration leaves 0, which is also WM_NULL; without the second test the WM_NULL
  // that ShowTrayMenu posts would pass for a shell restart.
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    tray_.OnTaskbarCreated();
    return std::nullopt;
  }
  if (message != TrayIcon::kCallbackMessage) return std::nullopt;
  if (wParam != TrayIcon::kIconId) return 0;
  switch (static_cast<UINT>(lParam)) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN: ShowTrayMenu(); break;
    case WM_LBUTTONDBLCLK:
      Restore();
      // An open dialog gets the foreground; with none open, the call returns the window itself.
      SetForegroundWindow(GetLastActivePopup(window_.GetSafeHwnd()));
      break;
    default: break;
  }
  return 0;
}

void WindowCommands::PaintMinimised() {
  const HWND window = window_.GetSafeHwnd();
  CPaintDC dc(window);
  SendMessageW(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const RECT client = window_.GetClientRect();
  // The added 1 rounds an odd remainder up: a 37 pixel client with a 32 pixel icon gives (5 + 1) /
  // 2 = 3.
  const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc.GetSafeHdc(), x, y, icon_);
}

}  // namespace zephyrin
