#pragma once
// The program's icon in the notification area, shown while the main window hides in the tray.
#include <windows.h>
#include <shellapi.h>

namespace zephyrin {

class TrayIcon {
 public:
  static constexpr UINT kIconId = 1;
  static constexpr UINT kCallbackMessage = WM_USER + 25;  // 1049

  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Remove(); }

  // The record: the owner receives kCallbackMessage; the tip is the program's name. Not shown yet.
  void Prepare(HWND owner, HICON icon);
  void Add();
  // Harmless when the icon is not shown.
  void Remove();
  // The notification area was recreated (the shell restarted): a shown icon is added again.
  void OnTaskbarCreated();
  bool Shown() const { return shown_; }

 private:
  NOTIFYICONDATAW data_{};
  bool shown_ = false;
};

}  // namespace zephyrin
