#pragma once
// The main window's own commands: the menus, the tray and its menu, Collapse/Expand, the options
// dialog and the support library. The main dialog hands them its commands, timers and messages.
#include <windows.h>

#include <optional>

#include "app/win32/support_library.h"
#include "app/win32/tray_icon.h"
#include "app/win32/window_command_hooks.h"
#include "chrome/win32/skin_dialog.h"
#include "platform/shell.h"
#include "settings/win32/program_options.h"

namespace zephyrin {

// Topmost or not, without moving, sizing or activating the window.
void PlaceTopmost(HWND window, bool topmost);

class WindowCommands {
 public:
  static constexpr UINT kTimerHideToTray = 103;
  static constexpr UINT kHideToTrayDelay = 100;  // ms the window shows minimised before it hides
  static constexpr int kTrayMenuId = 137;

  WindowCommands(CSkinDialog& window, WindowCommandHooks& hooks, Shell& shell);

  // Start-up, once the window exists: the program icon (large, and small for the tray icon's
  // record, which is not shown yet) and the options dialog's button icons. All stay the caller's.
  void Start(HICON icon, HICON smallIcon, CProgramOptions::Icons optionsIcons);

  // True for the commands handled here.
  bool OnCommand(int id);
  // True for the tray timer.
  bool OnTimer(UINT_PTR id);
  // Before the default handling of a system command.
  void OnSysCommand(UINT command);
  // The tray icon's events, the shell's restart and the drag-icon query; nothing for others.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Paints the program icon centred in the client area (the window is minimised).
  void PaintMinimised();
  // The window is closing: the tray icon goes.
  void OnClose() { tray_.Remove(); }

 private:
  void Options();
  void HideToTray();
  // Shows the window in its restored state and removes the tray icon.
  void Restore();
  void ShowTrayMenu();
  // A modal dialog of ours (options, About) is open over the main window.
  bool ModalOpen() const;
  void BringForwardModal() const;

  CSkinDialog& window_;
  WindowCommandHooks& hooks_;
  Shell& shell_;
  HICON icon_ = nullptr;
  CProgramOptions::Icons optionsIcons_;
  TrayIcon tray_;
  SupportLibrary support_;
  const UINT taskbarCreated_;
};

}  // namespace zephyrin
