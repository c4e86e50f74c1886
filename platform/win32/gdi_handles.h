#pragma once
// Owners of the GDI handles the adapters use: each frees its handle exactly once.
#include <windows.h>

#include "platform/win32/owned_handle.h"

namespace zephyrin {

// A window's device context (GetWindowDC), released on destruction.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory context compatible with another one (or with the screen for null), deleted on destruction.
class MemoryDc : public OwnedHandle<HDC, DeleteDC> {
 public:
  explicit MemoryDc(HDC compatibleWith) : OwnedHandle(CreateCompatibleDC(compatibleWith)) {}
};

// A GDI object (bitmap, brush, font ...) deleted with DeleteObject on destruction.
template <typename Handle>
using GdiObject = OwnedHandle<Handle, DeleteObject>;

using OwnedBitmap = GdiObject<HBITMAP>;

// Selects an object into a context and puts the previous one back on destruction, so that the
// object is no longer selected when its own owner deletes it (declare it after that owner).
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (*this) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  explicit operator bool() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace zephyrin
