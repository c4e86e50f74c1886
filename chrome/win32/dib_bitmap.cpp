#include "chrome/win32/dib_bitmap.h"

#include <cstring>
#include <vector>

namespace zephyrin {

HBITMAP CreateDibSection(const Bitmap& bitmap) {
  if (!bitmap) return nullptr;
  const size_t colours = bitmap.Palette().size();
  std::vector<unsigned char> header(sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = bitmap.Width();
  info->bmiHeader.biHeight = bitmap.Height();  // positive: rows bottom-up, as Bitmap keeps them
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = bitmap.BitsPerPixel();
  info->bmiHeader.biCompression = BI_RGB;
  info->bmiHeader.biClrUsed = static_cast<DWORD>(colours);
  auto* palette = reinterpret_cast<RGBQUAD*>(header.data() + sizeof(BITMAPINFOHEADER));
  for (size_t i = 0; i < colours; ++i) {
    const RgbQuad& c = bitmap.Palette()[i];
    palette[i] = RGBQUAD{c.blue, c.green, c.red, 0};
  }
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section && bits) std::memcpy(bits, bitmap.Bits(), bitmap.SizeBytes());
  return section;
}

}  // namespace zephyrin
