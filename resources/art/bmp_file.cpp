/*
 * Converts between bitmaps and BMP file bytes, and reads and writes whole files. Encoding turns
 * any stored depth into uncompressed 24-bit rows, bottom row first; decoding accepts 24-bit and
 * 32-bit input and yields a 24-bit bitmap with its rows in that same order. Failures are reported
 * by value: an empty vector, a null bitmap or false. The file helpers only chain these steps, so
 * an unreadable path ends as a null bitmap.
 */
#include "resources/art/bmp_file.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "resources/art/byte_io.h"

namespace zephyrin {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr int32_t kPixelsPerMetre = 3780;  // 96 dots per inch
constexpr int64_t kLargestSide = 1 << 20;

// Pixel x of a stored row, for any depth the owned bitmap holds.
RgbQuad StoredPixel(const Bitmap& bitmap, int32_t x, int32_t storedRow) {
  const uint8_t* row = bitmap.StoredRow(storedRow);
  const uint16_t bits = bitmap.BitsPerPixel();
  if (bits == 24 || bits == 32) {
    const uint8_t* p = row + static_cast<size_t>(x) * (bits / 8);
    return {p[0], p[1], p[2], 0};
  }
  const size_t bitOffset = static_cast<size_t>(x) * bits;
  // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit 12, which is byte 1
  // with shift 8 - 4 - 4 = 0: the low half of that byte.
  const unsigned shift = 8 - bits - bitOffset % 8;
  const unsigned index = (row[bitOffset / 8] >> shift) & ((1u << bits) - 1);
  const std::vector<RgbQuad>& palette = bitmap.Palette();
  // An index beyond a short palette gives a default colour instead of reading past its end.
  return index < palette.size() ? palette[index] : RgbQuad{};
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap) {
  if (!bitmap) return {};
  const uint32_t pitch = Bitmap::RowPitchFor(bitmap.Width(), 24);
  const uint32_t imageSize = pitch * static_cast<uint32_t>(bitmap.Height());
  ByteWriter out;
  out.U8('B');
  out.U8('M');
  out.U32(kFileHeaderSize + kInfoHeaderSize + imageSize);
  out.U32(0);  // reserved
  out.U32(kFileHeaderSize + kInfoHeaderSize);
  out.U32(kInfoHeaderSize);
  out.I32(bitmap.Width());
  out.I32(bitmap.Height());  // positive: bottom-up
  out.U16(1);
  out.U16(24);
  out.U32(kBiRgb);
  out.U32(imageSize);
  out.I32(kPixelsPerMetre);
  out.I32(kPixelsPerMetre);
  out.U32(0);
  out.U32(0);
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    uint32_t written = 0;
    for (int32_t x = 0; x < bitmap.Width(); ++x, written += 3) {
      const RgbQuad p = StoredPixel(bitmap, x, y);
      out.U8(p.blue);
      out.U8(p.green);
      out.U8(p.red);
    }
    // Fills the row up to the pitch, which BMP requires to be a multiple of four bytes.
    for (; written < pitch; ++written) out.U8(0);
  }
  return out.Take();
}

Bitmap DecodeBmp(const std::vector<uint8_t>& bytes) {
  const ByteReader in(bytes);
  // The size test comes first: the field reads below reach into the 54 bytes it guarantees.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || in.U8(0) != 'B' || in.U8(1) != 'M') return {};
  const uint32_t dataOffset = in.U32(10);
  const uint32_t infoSize = in.U32(14);
  const int64_t width = in.I32(18);
  const int64_t rawHeight = in.I32(22);
  const uint16_t planes = in.U16(26);
  const uint16_t bits = in.U16(28);
  const uint32_t compression = in.U32(30);
  // Added in 64 bits, since a huge infoSize would wrap in 32 and pass the test.
  if (infoSize < kInfoHeaderSize || kFileHeaderSize + static_cast<uint64_t>(infoSize) > bytes.size()) return {};
  if (planes != 1 || (bits != 24 && bits != 32)) return {};
  if (compression == kBiBitfields) {
    // The masks follow the 40-byte header, inside a larger header or after it.
    const uint32_t masks = kFileHeaderSize + kInfoHeaderSize;
    // Only masks that match the blue, green, red byte order are accepted, because the copy below
    // takes the bytes as they lie.
    if (bits != 32 || bytes.size() < masks + 12 || in.U32(masks) != 0x00FF0000 ||
        in.U32(masks + 4) != 0x0000FF00 || in.U32(masks + 8) != 0x000000FF)
      return {};
  } else if (compression != kBiRgb) {
    return {};
  }
  // A negative height marks a top-down file. The value is held in 64 bits, so even the lowest
  // 32-bit height can be negated.
  const int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
  // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4
  // = 16 bytes, one of them padding. The side limit checked above keeps pitch times height far
  // from overflow.
  const uint64_t pitch = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  // dataOffset is compared with the size before the subtraction, which would otherwise wrap.
  if (dataOffset < kFileHeaderSize + kInfoHeaderSize || dataOffset > bytes.size() ||
      pitch * static_cast<uint64_t>(height) > bytes.size() - dataOffset)
    return {};

  Bitmap bitmap = Bitmap::Create(static_cast<int32_t>(width), static_cast<int32_t>(height), 24);
  const size_t bytesPerPixel = bits / 8;
  for (int64_t y = 0; y < height; ++y) {
    // Top-down files are flipped into bottom-up storage: with height 3, stored row 0 comes from
    // file row 2.
    const int64_t fileRow = rawHeight < 0 ? height - 1 - y : y;
    const uint8_t* source = bytes.data() + dataOffset + static_cast<size_t>(fileRow) * pitch;
    uint8_t* target = bitmap.StoredRow(static_cast<int32_t>(y));
    // Three bytes are copied at either depth, so the fourth byte of a 32-bit pixel is dropped.
    for (int64_t x = 0; x < width; ++x) std::memcpy(target + x * 3, source + x * bytesPerPixel, 3);
  }
  return bitmap;
}

Bitmap DecodeBmp24(const std::vector<uint8_t>& bytes) {
  const ByteReader in(bytes);
  // The size is checked here too, because the depth at offset 28 is read before DecodeBmp makes
  // its own checks.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || in.U16(28) != 24) return {};
  return DecodeBmp(bytes);
}

bool WriteBmpFile(const Bitmap& bitmap, const std::string& path) {
  const std::vector<uint8_t> bytes = EncodeBmp(bitmap);
  // A null bitmap encodes to nothing and returns false before the file is opened, so an existing
  // file keeps its content.
  return !bytes.empty() && WriteBinaryFile(path, bytes);
}

Bitmap ReadBmpFile(const std::string& path) { return DecodeBmp(ReadBinaryFile(path)); }

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The deleter closes the file on every return path; unique_ptr does not call it for a null
  // pointer.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // fwrite may only have filled the stream's buffer; flushing here lets a late write error show in
  // the result.
  return std::fflush(file.get()) == 0 && written;
}

std::vector<uint8_t> ReadBinaryFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::vector<uint8_t> bytes;
  // A file that cannot be opened gives the same empty vector as an empty file.
  if (!file) return bytes;
  uint8_t buffer[65536];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
  return bytes;
}

}  // namespace zephyrin
