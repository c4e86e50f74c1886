/*
 * Loads bitmaps and icons from the running module's own resources into owning handles, so a second
 * Load replaces whatever the first one left.
 */
#include "toolkit/gdi.h"

namespace zephyrin {

bool CBitmap::Load(int resourceId) {
  bitmap_.Reset(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  return static_cast<bool>(bitmap_);
}

SIZE CBitmap::GetSize() const {
  BITMAP info{};
  // The empty handle is tested first, so GetObjectW is asked only about a bitmap.
  if (!bitmap_ || !GetObjectW(bitmap_.get(), sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

bool CIcon::Load(int resourceId, int width, int height) {
  icon_.Reset(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, width, height, 0)));
  return static_cast<bool>(icon_);
}

}  // namespace zephyrin
