#pragma once
// The standard controls a dialog binds to C++ objects.
#include "toolkit/wnd.h"

namespace zephyrin {

class CButton : public CWnd {
 public:
  UINT GetButtonStyle() const { return static_cast<UINT>(GetWindowLongPtrW(hwnd_, GWL_STYLE)) & 0xFFFF; }
  void SetButtonStyle(UINT style, bool redraw = true) const {
    SendMessageW(hwnd_, BM_SETSTYLE, style, redraw ? TRUE : FALSE);
  }
};

class CStatic : public CWnd {};

}  // namespace zephyrin
