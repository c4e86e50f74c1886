/*
 * Runs a modal dialog and connects the system's dialog procedure to a C++ object. DoModal hands
 * the object over as the creation parameter, WM_INITDIALOG attaches it to the window, and later
 * messages find it by handle until WM_NCDESTROY detaches it. In between, messages go through
 * Dispatch, and the procedure puts the result into the form the dialog manager expects.
 */
#include "toolkit/dialog.h"

#include <algorithm>

namespace zephyrin {

namespace {

// Messages whose answer the dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return true;
    default: return false;
  }
}

}  // namespace

INT_PTR CDialog::DoModal() {
  HWND parent = parent_;
  if (!parent) {
    if (HWND active = GetActiveWindow()) parent = GetAncestor(active, GA_ROOT);
  }
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), parent,
                         &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(INT_PTR result) {
  if (hwnd_) ::EndDialog(hwnd_, result);
}

BOOL CDialog::OnInitDialog() {
  DoDataExchange();
  return TRUE;
}

void CDialog::BindControl(int id, CWnd& control) {
  // A control that already has a window is left alone, so a repeated DoDataExchange does not
  // subclass it twice.
  if (!control.GetSafeHwnd()) control.SubclassDlgItem(id, *this);
}

void CDialog::CenterOnOwner() {
  RECT own{};
  GetWindowRect(hwnd_, &own);
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  RECT around = work;
  // A hidden or minimised owner gives no useful place to centre on, so the work area stays.
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
  const LONG width = own.right - own.left;
  const LONG height = own.bottom - own.top;
  LONG x = (around.left + around.right - width) / 2;
  LONG y = (around.top + around.bottom - height) / 2;
  // With a work area from 0 to 1920, a width of 400 and an owner from 1800 to 2000, x is 1700 and
  // is pulled back to 1520. The left and top limits are applied last, so a dialog larger than the
  // work area keeps its upper left corner in view.
  x = std::max(work.left, std::min(x, work.right - width));
  y = std::max(work.top, std::min(y, work.bottom - height));
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
  }
}

// The dialog manager does the default handling once the procedure says "not handled".
LRESULT CDialog::DefaultProc(UINT, WPARAM, LPARAM) { return 0; }

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CDialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<CDialog*>(lParam);
    self->Attach(window);
  } else {
    self = static_cast<CDialog*>(FromHandle(window));
  }
  // Messages such as WM_SETFONT can come before WM_INITDIALOG, when no object is attached yet.
  if (!self) return FALSE;
  if (message == WM_NCDESTROY) {
    self->Detach();
    return FALSE;
  }
  bool passedOn = false;
  const LRESULT result = self->Dispatch(message, wParam, lParam, passedOn);
  if (passedOn) return FALSE;
  if (AnswersDirectly(message)) return static_cast<INT_PTR>(result);
  // Stored only after Dispatch, because a nested message to the same dialog may overwrite this
  // slot.
  SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace zephyrin
