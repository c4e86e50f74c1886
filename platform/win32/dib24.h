#pragma once
// The header of a 24-bit, bottom-up, uncompressed device-independent bitmap: the layout of Bitmap.
#include <windows.h>

#include <cstdint>

namespace zephyrin {

inline BITMAPINFO Dib24Info(int32_t width, int32_t height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows stored bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace zephyrin
