/*
 * Packs square bitmaps into the bytes of one ICO file: a directory, one fixed-size entry per
 * image, then the image data in the same order. EncodeIco checks the whole list first and encodes
 * each image into its own buffer before it writes the entries, because an entry holds the length
 * and file offset of its data. WriteIcoFile saves the result and treats an empty one as failure.
 */
#include "resources/art/ico_file.h"

#include "resources/art/bmp_file.h"
#include "resources/art/byte_io.h"
#include "resources/art/canvas.h"

namespace zephyrin {
namespace {

constexpr uint32_t kDirectorySize = 6;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint8_t kOpaqueFrom = 128;  // the AND mask hides pixels less opaque than this

// The image as stored in the file: info header (height doubled for the mask), colour rows,
// mask rows, both bottom-up.
std::vector<uint8_t> EncodeImage(const Bitmap& image) {
  const int32_t size = image.Width();
  const uint32_t maskPitch = Bitmap::RowPitchFor(size, 1);
  ByteWriter out;
  out.U32(kInfoHeaderSize);
  out.I32(size);
  out.I32(size * 2);
  out.U16(1);
  out.U16(32);
  out.U32(0);
  out.U32(static_cast<uint32_t>(size * size * 4) + maskPitch * static_cast<uint32_t>(size));
  for (int i = 0; i < 4; ++i) out.U32(0);
  for (int32_t y = size - 1; y >= 0; --y) {
    for (int32_t x = 0; x < size; ++x) {
      const Colour c = PixelOf(image, x, y);
      out.U8(BlueOf(c));
      out.U8(GreenOf(c));
      out.U8(RedOf(c));
      out.U8(OpacityOf(image, x, y));
    }
  }
  for (int32_t y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskPitch, 0);
    // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1. Set bits hide, so an
    // opaque image leaves the row zero.
    for (int32_t x = 0; x < size; ++x)
      if (OpacityOf(image, x, y) < kOpaqueFrom) row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
    out.Append(row);
  }
  return out.Take();
}

}  // namespace

std::vector<uint8_t> EncodeIco(const std::vector<Bitmap>& images) {
  // The count is stored in 16 bits, so a longer list is refused rather than cut short.
  if (images.empty() || images.size() > 0xFFFF) return {};
  for (const Bitmap& image : images) {
    if (!image || image.Width() != image.Height() || image.Width() > 256 ||
        (image.BitsPerPixel() != 32 && image.BitsPerPixel() != 24))
      return {};
  }
  ByteWriter out;
  out.U16(0);
  out.U16(1);  // icon
  out.U16(static_cast<uint16_t>(images.size()));
  std::vector<std::vector<uint8_t>> encoded;
  for (const Bitmap& image : images) encoded.push_back(EncodeImage(image));
  // Data begins after the last entry: with two images at 6 + 2 * 16 = 38, and the second at 38
  // plus the first one's length.
  uint32_t offset = kDirectorySize + kEntrySize * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int32_t size = images[i].Width();
    // Width and height have one byte each, where the format reads 0 as 256.
    out.U8(static_cast<uint8_t>(size == 256 ? 0 : size));
    out.U8(static_cast<uint8_t>(size == 256 ? 0 : size));
    out.U8(0);  // no palette
    out.U8(0);
    out.U16(1);
    out.U16(32);
    out.U32(static_cast<uint32_t>(encoded[i].size()));
    out.U32(offset);
    offset += static_cast<uint32_t>(encoded[i].size());
  }
  for (const std::vector<uint8_t>& bytes : encoded) out.Append(bytes);
  return out.Take();
}

bool WriteIcoFile(const std::vector<Bitmap>& images, const std::string& path) {
  const std::vector<uint8_t> bytes = EncodeIco(images);
  return !bytes.empty() && WriteBinaryFile(path, bytes);
}

}  // namespace zephyrin
