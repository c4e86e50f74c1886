#pragma once
// The base of every window object: binds a C++ object to a window and turns its messages into
// calls of virtual handlers. A handler that does not handle its message calls Default(), which
// passes the message on (to the control's own procedure, or back to the dialog manager).
#include <windows.h>

namespace zephyrin {

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd();

  HWND GetSafeHwnd() const { return hwnd_; }
  // The object bound to a window, or null.
  static CWnd* FromHandle(HWND window);

  // Routes an existing window's messages through this object; the window's own procedure
  // answers whatever the handlers pass on. Undone when the window is destroyed or the object is.
  bool SubclassWindow(HWND window);
  bool SubclassDlgItem(int id, const CWnd& parent);
  void UnsubclassWindow();

  HWND GetDlgItem(int id) const { return ::GetDlgItem(hwnd_, id); }
  RECT GetClientRect() const;
  // A child's rectangle in this window's client coordinates.
  RECT ChildRect(HWND child) const;
  void Invalidate(bool erase = true) const;
  void InvalidateRect(const RECT& rect, bool erase = true) const;

 protected:
  // Called just before a window is subclassed; hwnd_ is already set.
  virtual void PreSubclassWindow() {}
  // Dispatches a message to the handlers below.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message being handled, through the default handling.
  LRESULT Default();
  virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

  virtual void OnPaint() { Default(); }
  virtual BOOL OnEraseBkgnd(HDC) { return static_cast<BOOL>(Default()); }
  virtual void OnSize(UINT, int, int) { Default(); }
  virtual void OnMouseMove(UINT, POINT) { Default(); }
  virtual void OnLButtonDown(UINT, POINT) { Default(); }
  virtual void OnCaptureChanged(HWND) { Default(); }
  virtual void OnKillFocus(HWND) { Default(); }
  // True when the handler has set the cursor.
  virtual BOOL OnSetCursor(HWND, UINT, UINT) { return FALSE; }
  virtual void OnTimer(UINT_PTR) { Default(); }
  // True when the command was handled.
  virtual BOOL OnCommand(WPARAM, LPARAM) { return FALSE; }
  virtual void OnSysCommand(UINT, LPARAM) { Default(); }
  virtual void OnClose() { Default(); }
  virtual LRESULT OnMessage(UINT, WPARAM, LPARAM) { return Default(); }
  // An owner-drawn control draws itself; its parent hands the request on.
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}

  // Binding used by dialogs, whose procedure the dialog manager calls.
  void Attach(HWND window);
  void Detach();
  // Runs WindowProc for one message; true in `passedOn` when a handler called Default().
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& passedOn);

  HWND hwnd_ = nullptr;

 private:
  struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool passedOn;
  };
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC original_ = nullptr;
  CurrentMessage* current_ = nullptr;
};

}  // namespace zephyrin
