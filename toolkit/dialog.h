#pragma once
// A modal dialog from a template resource. The dialog manager runs the window; messages come to
// the handlers of CWnd, and whatever a handler passes on (Default()) goes back to the dialog
// manager's own handling.
#include "toolkit/wnd.h"

namespace zephyrin {

class CDialog : public CWnd {
 public:
  // parent null: modal to the thread's active window, if any.
  explicit CDialog(int templateId, HWND parent = nullptr) : templateId_(templateId), parent_(parent) {}

  // Runs the dialog until EndDialog; its result, or -1 when the dialog could not be created.
  INT_PTR DoModal();
  void EndDialog(INT_PTR result);

 protected:
  // Binds the controls (DoDataExchange); true lets the dialog manager set the first focus.
  virtual BOOL OnInitDialog();
  // Binds controls to C++ objects with BindControl.
  virtual void DoDataExchange() {}
  void BindControl(int id, CWnd& control);
  // Centres the dialog over its owner (over the work area without one), kept on that monitor.
  void CenterOnOwner();
  virtual void OnOK() { EndDialog(IDOK); }
  // Escape, and closing from the title bar, come here.
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int templateId_;
  HWND parent_;
};

}  // namespace zephyrin
