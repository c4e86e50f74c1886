#pragma once
// The toolkit's bitmap, font and icon objects, and its paint contexts. Memory contexts and
// selections are the platform layer's MemoryDc and SelectedObject.
#include <windows.h>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/owned_handle.h"

namespace zephyrin {

// A bitmap handle, deleted with the object.
class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(CBitmap&&) noexcept = default;
  CBitmap& operator=(CBitmap&&) noexcept = default;
  virtual ~CBitmap() = default;

  // The program's bitmap resource; false (and empty) when there is none.
  bool Load(int resourceId);
  void Attach(HBITMAP bitmap) { bitmap_.Reset(bitmap); }
  HBITMAP Detach() { return bitmap_.Release(); }
  void DeleteObject() { bitmap_.Reset(); }

  HBITMAP GetSafeHandle() const { return bitmap_.get(); }
  explicit operator bool() const { return static_cast<bool>(bitmap_); }
  // Width and height in pixels; (0, 0) when empty.
  SIZE GetSize() const;

 private:
  OwnedBitmap bitmap_;
};

// A font handle, deleted with the object.
class CFont {
 public:
  bool Create(const LOGFONTW& font) {
    font_.Reset(CreateFontIndirectW(&font));
    return static_cast<bool>(font_);
  }
  void DeleteObject() { font_.Reset(); }
  HFONT GetSafeHandle() const { return font_.get(); }
  explicit operator bool() const { return static_cast<bool>(font_); }

 private:
  GdiObject<HFONT> font_;
};

// An icon of the program's resources at a given size, destroyed with the object.
class CIcon {
 public:
  bool Load(int resourceId, int width, int height);
  HICON GetSafeHandle() const { return icon_.get(); }

 private:
  OwnedHandle<HICON, DestroyIcon> icon_;
};

// A device context that something else owns; drawing goes through GetSafeHdc().
class CDC {
 public:
  CDC() = default;
  explicit CDC(HDC dc) : dc_(dc) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  HDC GetSafeHdc() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 protected:
  HDC dc_ = nullptr;
};

// BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~CPaintDC() override { EndPaint(window_, &paint_); }

 protected:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace zephyrin
