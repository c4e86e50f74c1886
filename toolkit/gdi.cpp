#include "toolkit/gdi.h"

#include <string>

namespace zephyrin {

CBitmap& CBitmap::operator=(CBitmap&& other) noexcept {
  if (this != &other) Attach(other.Detach());
  return *this;
}

bool CBitmap::Load(int resourceId) {
  DeleteObject();
  handle_ = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  return handle_ != nullptr;
}

void CBitmap::Attach(HBITMAP bitmap) {
  DeleteObject();
  handle_ = bitmap;
}

HBITMAP CBitmap::Detach() {
  HBITMAP bitmap = handle_;
  handle_ = nullptr;
  return bitmap;
}

void CBitmap::DeleteObject() {
  if (handle_) ::DeleteObject(handle_);
  handle_ = nullptr;
}

SIZE CBitmap::GetSize() const {
  BITMAP info{};
  if (!handle_ || !GetObjectW(handle_, sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

bool CFont::Create(const LOGFONTW& font) {
  DeleteObject();
  handle_ = CreateFontIndirectW(&font);
  return handle_ != nullptr;
}

void CFont::DeleteObject() {
  if (handle_) ::DeleteObject(handle_);
  handle_ = nullptr;
}

CIcon::~CIcon() {
  if (handle_) DestroyIcon(handle_);
}

bool CIcon::Load(int resourceId, int width, int height) {
  if (handle_) DestroyIcon(handle_);
  handle_ = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, width, height, 0));
  return handle_ != nullptr;
}

CPaintDC::CPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }

CPaintDC::~CPaintDC() { EndPaint(window_, &paint_); }

std::wstring Widen(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace zephyrin
