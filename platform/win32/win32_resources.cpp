#include "platform/win32/win32_resources.h"

#include <windows.h>
// <windows.h> maps LoadBitmap to LoadBitmapW, which would rename the port's operation here.
#undef LoadBitmap

#include <cstdlib>

#include "platform/win32/dib24.h"
#include "platform/win32/gdi_handles.h"

namespace zephyrin {

Win32Resources::Win32Resources(void* module) : module_(module ? module : GetModuleHandleW(nullptr)) {}

Bitmap Win32Resources::LoadBitmap(int resourceId) const {
  // A larger value would be taken for the address of a resource name.
  if (resourceId <= 0 || resourceId > 0xFFFF) return {};
  const OwnedBitmap loaded(
      static_cast<HBITMAP>(LoadImageW(static_cast<HINSTANCE>(module_), MAKEINTRESOURCEW(resourceId),
                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!loaded) return {};
  BITMAP size{};
  if (!GetObjectW(loaded.get(), sizeof(size), &size)) return {};
  const int32_t width = size.bmWidth;
  const int32_t height = std::abs(size.bmHeight);
  Bitmap result = Bitmap::Create(width, height, 24);
  if (!result) return {};
  BITMAPINFO info = Dib24Info(width, height);
  const MemoryDc memory(nullptr);
  if (!memory) return {};
  const int rows = GetDIBits(memory.get(), loaded.get(), 0, static_cast<UINT>(height), result.Bits(), &info,
                             DIB_RGB_COLORS);
  if (rows != height) return {};
  return result;
}

}  // namespace zephyrin
