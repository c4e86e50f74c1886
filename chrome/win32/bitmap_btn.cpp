/*
 * Draws one of four pictures on each owner-draw request, chosen from the item's state and the
 * hover flag. The mouse, capture and focus handlers change or read that flag and invalidate, so
 * the new face appears with the next paint. Leaving is noticed through the mouse capture: the
 * first move over the button takes it, and a move over another window unlights the button and,
 * with the left button up, gives it back.
 */
#include "chrome/win32/bitmap_btn.h"

#include "chrome/win32/scaled_picture.h"

namespace zephyrin {

void CBitmapBtn::SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
  // The ids are kept so that SetDpi can load the same faces again at another scale.
  faces_ = {normalId, hoverId, pressedId, disabledId};
  LoadScaledPicture(normal_, normalId, dpi_);
  LoadScaledPicture(lit_, hoverId, dpi_);
  LoadScaledPicture(pressed_, pressedId, dpi_);
  LoadScaledPicture(disabled_, disabledId, dpi_);
  // Cleared before the release: ReleaseCapture sends WM_CAPTURECHANGED at once, and
  // OnCaptureChanged then finds nothing lit and does not invalidate.
  hover_ = false;
  if (hwnd_ && GetCapture() == hwnd_) ReleaseCapture();
}

void CBitmapBtn::SetDpi(int32_t dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  // A zero normal id means no faces have been set yet; the scale is kept for the first SetBitmaps.
  if (faces_.normal != 0) SetBitmaps(faces_);
}

void CBitmapBtn::PreSubclassWindow() {
  // The button type is a number in the low bits, not a set of flags, so the old type is masked out
  // before BS_OWNERDRAW goes in.
  SetButtonStyle((GetButtonStyle() & ~static_cast<UINT>(BS_TYPEMASK)) | BS_OWNERDRAW, true);
  CButton::PreSubclassWindow();
  SetWindowLongPtrW(hwnd_, GWL_STYLE,
                    GetWindowLongPtrW(hwnd_, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP));
  if (!hand_) hand_ = LoadCursorW(nullptr, IDC_HAND);
}

const CBitmap& CBitmapBtn::FaceBitmap(Face face) const {
  switch (face) {
    case Face::kHover: return lit_;
    case Face::kPressed: return pressed_;
    case Face::kDisabled: return disabled_;
    case Face::kNormal: break;
  }
  return normal_;
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const Face face =
      ChooseFace((item.itemState & ODS_SELECTED) != 0, hover_, (item.itemState & ODS_DISABLED) != 0);
  const CBitmap& bitmap = FaceBitmap(face);
  if (!bitmap) return;
  MemoryDc memory(item.hDC);
  SelectedObject selected(memory.get(), bitmap.GetSafeHandle());
  const RECT client = GetClientRect();
  // Copied one to one without stretching, so the picture has to fill the button at this scale by
  // itself.
  BitBlt(item.hDC, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT) {
  Default();
  const bool leftDown = (flags & MK_LBUTTON) != 0;
  // A drag that started elsewhere does not light the button.
  if (leftDown && !hover_) return;
  if (GetCapture() != hwnd_) {
    if (GetActiveWindow() && GetParent(hwnd_)) {
      hover_ = true;
      SetCapture(hwnd_);
      Invalidate(true);
    }
    return;
  }
  // Holding the capture, the button sees the mouse leave.
  POINT cursor{};
  GetCursorPos(&cursor);
  // With the capture held, moves outside the button arrive here too, so the window really under
  // the cursor has to be looked up.
  const HWND under = WindowFromPoint(cursor);
  if (!under || under == hwnd_) return;
  if (hover_) {
    hover_ = false;
    Invalidate(true);
  }
  // While the left button is down the capture stays, so that its release still reaches this
  // button.
  if (!leftDown) ReleaseCapture();
}

void CBitmapBtn::OnCaptureChanged(HWND newCapture) {
  if (hover_) {
    if (newCapture != hwnd_ && GetCapture() == hwnd_) ReleaseCapture();
    Invalidate(true);
  }
  Default();
}

void CBitmapBtn::OnKillFocus(HWND) {
  Default();
  hover_ = false;
  Invalidate(true);
}

BOOL CBitmapBtn::OnSetCursor(HWND, UINT, UINT) {
  if (!hand_) return FALSE;
  SetCursor(hand_);
  return TRUE;
}

LRESULT CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // An owner-drawn button turns a quick second click into a double-click notification; every
  // click on these buttons is a command, so the second one is a press like the first.
  if (message == WM_LBUTTONDBLCLK) return DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
  return Default();
}

}  // namespace zephyrin
