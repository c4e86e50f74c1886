#pragma once
// Owners of GDI objects and device contexts: each frees what it holds exactly once.
#include <windows.h>

#include <string>
#include <string_view>

namespace zephyrin {

// A bitmap handle, deleted with the object.
class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(CBitmap&& other) noexcept : handle_(other.Detach()) {}
  CBitmap& operator=(CBitmap&& other) noexcept;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;
  virtual ~CBitmap() { DeleteObject(); }

  // The program's bitmap resource; false (and empty) when there is none.
  bool Load(int resourceId);
  void Attach(HBITMAP bitmap);
  HBITMAP Detach();
  void DeleteObject();

  HBITMAP GetSafeHandle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Width and height in pixels; (0, 0) when empty.
  SIZE GetSize() const;

 private:
  HBITMAP handle_ = nullptr;
};

// A font handle, deleted with the object.
class CFont {
 public:
  CFont() = default;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;
  ~CFont() { DeleteObject(); }

  bool Create(const LOGFONTW& font);
  void DeleteObject();
  HFONT GetSafeHandle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HFONT handle_ = nullptr;
};

// An icon loaded at a given size, destroyed with the object.
class CIcon {
 public:
  CIcon() = default;
  CIcon(const CIcon&) = delete;
  CIcon& operator=(const CIcon&) = delete;
  ~CIcon();

  bool Load(int resourceId, int width, int height);
  HICON GetSafeHandle() const { return handle_; }

 private:
  HICON handle_ = nullptr;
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
  explicit CPaintDC(HWND window);
  ~CPaintDC() override;

  const PAINTSTRUCT& PaintStruct() const { return paint_; }

 protected:
  HWND window_;
  PAINTSTRUCT paint_{};
};

// A memory context compatible with another (null: with the screen), deleted with the object.
class CMemoryDC : public CDC {
 public:
  explicit CMemoryDC(HDC compatibleWith) : CDC(CreateCompatibleDC(compatibleWith)) {}
  ~CMemoryDC() override {
    if (dc_) DeleteDC(dc_);
  }
};

// Selects an object into a context and puts the previous one back on destruction; declare it
// after the owner of the object, so the object is deselected before it is deleted.
class CSelectObject {
 public:
  CSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~CSelectObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  CSelectObject(const CSelectObject&) = delete;
  CSelectObject& operator=(const CSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// UTF-8 to UTF-16 for the window texts.
std::wstring Widen(std::string_view text);

}  // namespace zephyrin
