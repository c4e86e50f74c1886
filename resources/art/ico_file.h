#pragma once
// ICO files in the classic form the resource compiler embeds: every image a 32-bit
// device-independent bitmap (blue, green, red, opacity) followed by its one-bit AND mask.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace zephyrin {

// The images must be square, 1 to 256 pixels, 32 bits per pixel with the opacity in the fourth
// byte (24-bit images count as opaque). Empty when there are no images or one does not fit.
std::vector<uint8_t> EncodeIco(const std::vector<Bitmap>& images);
bool WriteIcoFile(const std::vector<Bitmap>& images, const std::string& path);

}  // namespace zephyrin
