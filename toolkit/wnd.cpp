/*
 * Ties a C++ object to a window through a window property, so static code can get from the handle
 * back to the object. A subclassed window's messages enter at SubclassProc, go through Dispatch,
 * which records the message, and reach a handler through WindowProc. A handler that calls
 * Default() sends the recorded message on to the window's former procedure. Attach and
 * SubclassWindow set up the binding; Detach and UnsubclassWindow undo it.
 */
#include "toolkit/wnd.h"

namespace zephyrin {

namespace {

constexpr wchar_t kObjectProperty[] = L"Zephyrin.CWnd";

}  // namespace

CWnd::~CWnd() {
  // A set original_ means the window still calls SubclassProc, so its procedure must be put back
  // as well as the property removed; an attached window needs only the latter.
  if (original_) {
    UnsubclassWindow();
  } else if (hwnd_) {
    Detach();
  }
}

CWnd* CWnd::FromHandle(HWND window) {
  return window ? static_cast<CWnd*>(GetPropW(window, kObjectProperty)) : nullptr;
}

void CWnd::Attach(HWND window) {
  hwnd_ = window;
  SetPropW(window, kObjectProperty, this);
}

void CWnd::Detach() {
  if (hwnd_) RemovePropW(hwnd_, kObjectProperty);
  hwnd_ = nullptr;
}

bool CWnd::SubclassWindow(HWND window) {
  // One object holds one window and one window one object: a second binding on either side is
  // refused, as it would overwrite hwnd_ or the property.
  if (!window || hwnd_ || FromHandle(window)) return false;
  // Bound before the procedure is swapped, because SubclassProc finds the object through the
  // property.
  Attach(window);
  PreSubclassWindow();
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
  if (!original_) {
    Detach();
    return false;
  }
  return true;
}

bool CWnd::SubclassDlgItem(int id, const CWnd& parent) { return SubclassWindow(parent.GetDlgItem(id)); }

void CWnd::UnsubclassWindow() {
  if (!hwnd_ || !original_) return;
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  original_ = nullptr;
  Detach();
}

RECT CWnd::GetClientRect() const {
  RECT rect{};
  ::GetClientRect(hwnd_, &rect);
  return rect;
}

RECT CWnd::ChildRect(HWND child) const {
  RECT rect{};
  if (!GetWindowRect(child, &rect)) return RECT{};
  // The rectangle is mapped as two points, its corners. With the client area's origin at screen
  // (100, 200), a child at (110, 220)-(160, 240) becomes (10, 20)-(60, 40).
  MapWindowPoints(HWND_DESKTOP, hwnd_, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void CWnd::Invalidate(bool erase) const {
  if (hwnd_) ::InvalidateRect(hwnd_, nullptr, erase);
}

void CWnd::InvalidateRect(const RECT& rect, bool erase) const {
  if (hwnd_) ::InvalidateRect(hwnd_, &rect, erase);
}

LRESULT CWnd::Default() {
  if (!current_) return 0;
  current_->passedOn = true;
  return DefaultProc(current_->message, current_->wParam, current_->lParam);
}

LRESULT CWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (original_) return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& passedOn) {
  CurrentMessage frame{message, wParam, lParam, false};
  // Handlers can cause further messages that arrive before they return. Each level keeps its own
  // frame here and restores the outer one, so a Default() called after a nested message still
  // passes on the handler's own message.
  CurrentMessage* const outer = current_;
  current_ = &frame;
  const LRESULT result = WindowProc(message, wParam, lParam);
  current_ = outer;
  passedOn = frame.passedOn;
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Signed client coordinates: a captured mouse reports points left of or above the window.
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), point); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), point); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<HWND>(lParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_SETCURSOR:
      // This handler only says whether it acted, so passing the message on happens here, as for
      // WM_COMMAND.
      return OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam)) ? TRUE : Default();
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_COMMAND: return OnCommand(wParam, lParam) ? 0 : Default();
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The request arrives at the parent, but the drawing belongs to the control's object; a
      // control without one gets the default handling.
      if (CWnd* control = FromHandle(item->hwndItem)) {
        control->DrawItem(*item);
        return TRUE;
      }
      return Default();
    }
    default: return OnMessage(message, wParam, lParam);
  }
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* const self = FromHandle(window);
  if (!self || !self->original_) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Copied first because UnsubclassWindow clears original_, and the window's own procedure must
    // still receive this last message.
    const WNDPROC original = self->original_;
    self->UnsubclassWindow();
    return CallWindowProcW(original, window, message, wParam, lParam);
  }
  bool passedOn = false;
  return self->Dispatch(message, wParam, lParam, passedOn);
}

}  // namespace zephyrin
