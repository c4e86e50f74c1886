/*
 * Adds and removes the notification area icon, with shown_ remembering whether the shell has it;
 * Prepare must supply the owner window before Add can work.
 */
#include "app/win32/tray_icon.h"

namespace zephyrin {

void TrayIcon::Prepare(HWND owner, HICON icon) {
  data_ = NOTIFYICONDATAW{};
  data_.cbSize = sizeof data_;
  data_.hWnd = owner;
  data_.uID = kIconId;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = kCallbackMessage;
  data_.hIcon = icon;
  lstrcpynW(data_.szTip, L"Zephyrin", ARRAYSIZE(data_.szTip));
}

void TrayIcon::Add() {
  if (!data_.hWnd || shown_) return;
  // Stays false when the shell refuses, so a later Add can try again.
  shown_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
}

void TrayIcon::Remove() {
  if (!data_.hWnd) return;
  // The window and the id are enough to identify the icon for deletion.
  NOTIFYICONDATAW id{};
  id.cbSize = sizeof id;
  id.hWnd = data_.hWnd;
  id.uID = kIconId;
  Shell_NotifyIconW(NIM_DELETE, &id);
  shown_ = false;
}

void TrayIcon::OnTaskbarCreated() {
  if (!shown_) return;
  // Add returns at once for an icon marked as shown, so the mark is cleared first.
  shown_ = false;
  Add();
}

}  // namespace zephyrin
