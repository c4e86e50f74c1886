#include "settings/profile_text.h"

#include "platform/utf8.h"
#include "settings/utf16.h"

namespace zephyrin {
namespace {

constexpr std::string_view kUtf16Bom = "\xFF\xFE";

// Positions in the file are counted in code units of `unit` bytes (1 or 2).
class UnitReader {
 public:
  UnitReader(std::string_view bytes, size_t unit) : bytes_(bytes), unit_(unit) {}
  unsigned At(size_t offset) const {
    unsigned value = static_cast<unsigned char>(bytes_[offset]);
    if (unit_ == 2) value |= static_cast<unsigned>(static_cast<unsigned char>(bytes_[offset + 1])) << 8;
    return value;
  }
  size_t Unit() const { return unit_; }

 private:
  std::string_view bytes_;
  size_t unit_;
};

size_t FindLineEnd(std::string_view bytes, const UnitReader& reader, size_t from, size_t limit) {
  if (reader.Unit() == 1) {
    const size_t found = bytes.find_first_of("\r\n", from);
    return found == std::string_view::npos || found > limit ? limit : found;
  }
  for (size_t pos = from; pos < limit; pos += 2) {
    const unsigned unit = reader.At(pos);
    if (unit == '\r' || unit == '\n') return pos;
  }
  return limit;
}

}  // namespace

ProfileText ScanProfileText(std::string_view bytes) {
  ProfileText text;
  size_t begin = 0;
  if (bytes.substr(0, 2) == kUtf16Bom) {
    text.encoding = ProfileEncoding::kUtf16Le;
    begin = 2;
  } else if (bytes.substr(0, 3) == kUtf8ByteOrderMark) {
    text.encoding = ProfileEncoding::kUtf8Bom;
    begin = 3;
  }
  const size_t unit = text.encoding == ProfileEncoding::kUtf16Le ? 2 : 1;
  const UnitReader reader(bytes, unit);
  // An odd trailing byte of a UTF-16 file belongs to no line and stays where it is.
  const size_t limit = begin + (bytes.size() - begin) / unit * unit;
  text.bodyEnd = limit;

  bool styleKnown = false;
  for (size_t pos = begin; pos < limit;) {
    ProfileLine line;
    line.begin = pos;
    line.contentEnd = FindLineEnd(bytes, reader, pos, limit);
    line.end = line.contentEnd;
    if (line.end < limit) {
      const bool cr = reader.At(line.end) == '\r';
      line.end += unit;
      if (cr && line.end < limit && reader.At(line.end) == '\n') line.end += unit;
      if (!styleKnown) {
        const size_t units = (line.end - line.contentEnd) / unit;
        text.lineEnd = units == 2 ? "\r\n" : cr ? "\r" : "\n";
        styleKnown = true;
      }
    }
    const std::string_view content = bytes.substr(line.begin, line.contentEnd - line.begin);
    line.text = unit == 2 ? Utf16LeToUtf8(content) : std::string(content);
    pos = line.end;
    text.lines.push_back(std::move(line));
  }
  return text;
}

std::string EncodeProfileText(std::string_view text, ProfileEncoding encoding) {
  return encoding == ProfileEncoding::kUtf16Le ? Utf8ToUtf16Le(text) : std::string(text);
}

}  // namespace zephyrin
