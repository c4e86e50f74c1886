#pragma once
// The main window: the skinned dialog of template 102 with the board preview, laid out in pixels
// and sized for the screen, driving the program through its hooks.
#include "app/win32/main_window_hooks.h"
#include "app/win32/window_commands.h"
#include "chrome/win32/skin_dialog.h"
#include "chrome/win32/tessel_display.h"
#include "ticker/win32/win32_status_bar_ticker.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class CBaseTemplateDlg : public CSkinDialog {
 public:
  explicit CBaseTemplateDlg(MainWindowHooks& hooks);

  TesselDisplay& Display() { return display_; }
  // The two 16 x 16 icons of the options dialog's buttons (resources 134 and 133).
  HICON OptionsIcon(int index) const { return optionsIcons_[index & 1].GetSafeHandle(); }

 protected:
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Enter never ends the program; only Escape and closing the window do.
  void OnOK() override {}
  void OnClose() override;
  // Menus, tray and Collapse (WindowCommands).
  void OnSysCommand(UINT command, LPARAM lParam) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  // Draws and lays out the whole window for a display scale.
  void Rescale(int32_t dpi);
  void LayOutControls();
  // The window moved to a display of another scale.
  void OnDpiChanged(int32_t dpi, const RECT& suggested);

  MainWindowHooks& hooks_;
  TesselDisplay display_;
  HICON icon_ = nullptr;  // shared resource icons: never destroyed
  HICON smallIcon_ = nullptr;
  CIcon optionsIcons_[2];
  WindowCommands commands_;
  Win32StatusBarTicker ticker_;
};

}  // namespace zephyrin
