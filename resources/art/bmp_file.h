#pragma once
// BMP files: what the resource compiler embeds and what the tools exchange.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace zephyrin {

// The bytes of a 24-bit BMP file (file header, 40-byte info header, bottom-up rows padded to
// four bytes) holding the bitmap's pixels; palette and 32-bit bitmaps are converted. Empty for
// the null bitmap.
std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap);
// A 24-bit bitmap from the bytes of an uncompressed 24- or 32-bit BMP file (bottom-up or
// top-down; 32-bit with the plain BGR masks also when given as bit fields). Null for any other
// kind of file and for a malformed or truncated one.
Bitmap DecodeBmp(const std::vector<uint8_t>& bytes);
// The same for a file of 24 bits per pixel only: null for a 32-bit one too.
Bitmap DecodeBmp24(const std::vector<uint8_t>& bytes);

bool WriteBmpFile(const Bitmap& bitmap, const std::string& path);
Bitmap ReadBmpFile(const std::string& path);

// Whole-file helpers shared with the icon writer.
bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBinaryFile(const std::string& path);

}  // namespace zephyrin
