#pragma once
// Writing a 24-bit bitmap as a .bmp file.
#include <string>

#include "platform/bitmap.h"

namespace zephyrin::driver {

// The file holds the bitmap's rows as they are stored (bottom-up, padded). False unless the
// bitmap is 24-bit and the whole file was written.
bool WriteBmpFile(const std::string& path, const Bitmap& bitmap);

}  // namespace zephyrin::driver
