#pragma once
// A push button drawn from four bitmaps (normal, hover, pressed, disabled), lit while the mouse
// is over it, with the hand cursor and without a tab stop.
#include <cstdint>

#include "chrome/button_faces.h"
#include "toolkit/controls.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class CBitmapBtn : public CButton {
 public:
  // Loads the four faces and unlights the button; the caller repaints.
  void SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId);
  void SetBitmaps(const FaceSet& faces) {
    SetBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
  }
  // Draws the faces (these and later ones) for a window of this scale; the caller repaints.
  void SetDpi(int32_t dpi);

 protected:
  void PreSubclassWindow() override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnKillFocus(HWND newFocus) override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const CBitmap& FaceBitmap(Face face) const;

  CBitmap normal_;
  CBitmap lit_;
  CBitmap pressed_;
  CBitmap disabled_;
  FaceSet faces_;
  int32_t dpi_ = 96;
  bool hover_ = false;
  HCURSOR hand_ = nullptr;  // a shared system cursor: never destroyed
};

}  // namespace zephyrin
