/*
 * Writes the two BMP headers and then the pixel block unchanged, and reports success only after
 * the file has closed without error.
 */
#include "e2e/driver/bmp_file.h"

#include <windows.h>

#include <cstdio>
#include <memory>

#include "platform/win32/dib24.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WriteBmpFile(const std::string& path, const Bitmap& bitmap) {
  if (!bitmap || bitmap.BitsPerPixel() != 24) return false;
  const BITMAPINFOHEADER info = Dib24Info(bitmap.Width(), bitmap.Height()).bmiHeader;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  // The headers take 14 + 40 = 54 bytes. A 2 x 2 bitmap has rows of 6 bytes padded to 8, so the
  // file size is 54 + 16 = 70.
  file.bfSize = static_cast<DWORD>(file.bfOffBits + bitmap.SizeBytes());
  std::unique_ptr<std::FILE, FileCloser> out(_wfopen(WideFromUtf8(path).c_str(), L"wb"));
  if (!out) return false;
  bool written = std::fwrite(&file, sizeof(file), 1, out.get()) == 1 &&
                 std::fwrite(&info, sizeof(info), 1, out.get()) == 1 &&
                 std::fwrite(bitmap.Bits(), 1, bitmap.SizeBytes(), out.get()) == bitmap.SizeBytes();
  // release() keeps the deleter from closing the file a second time. Closing flushes buffered
  // data, so a failure here counts as a failed write; it comes first in the expression so that the
  // file is closed even after a short write.
  return std::fclose(out.release()) == 0 && written;
}

}  // namespace zephyrin::driver
