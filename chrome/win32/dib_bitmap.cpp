/*
 * Allocates a DIB section from the header that Dib24Info builds and copies the pixels in as one
 * block, with no device context involved.
 */
#include "chrome/win32/dib_bitmap.h"

#include <cstring>

#include "platform/win32/dib24.h"

namespace zephyrin {

HBITMAP CreateDibSection(const Bitmap& bitmap) {
  if (!bitmap || bitmap.BitsPerPixel() != 24) return nullptr;
  const BITMAPINFO info = Dib24Info(bitmap.Width(), bitmap.Height());
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section && bits) std::memcpy(bits, bitmap.Bits(), bitmap.SizeBytes());
  return section;
}

}  // namespace zephyrin
