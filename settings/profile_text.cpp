/*
 * Cuts a settings file's bytes into decoded lines and turns new text back into the file's
 * encoding. ProfileEncodingOf decides once for the whole file, and that choice sets the bytes
 * skipped at the start, the code-unit width and the decoder. Line ends are found in the raw bytes
 * before each line is decoded, so the recorded offsets count from the start of the original file,
 * mark included, and can be used for splicing.
 */
#include "settings/profile_text.h"

#include <algorithm>

#include "platform/utf8.h"
#include "settings/utf16.h"

namespace zephyrin {
namespace {

constexpr std::string_view kUtf16Bom = "\xFF\xFE";

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string DecodeLine(std::string_view content, ProfileEncoding encoding, const CodePage& codePage) {
  switch (encoding) {
    case ProfileEncoding::kUtf16Le: return Utf16LeToUtf8(content);
    case ProfileEncoding::kCodePage: return codePage.Decode(content);
    case ProfileEncoding::kUtf8:
    case ProfileEncoding::kUtf8Bom: break;
  }
  return std::string(content);
}

// Positions in the file are counted in code units of `unit` bytes (1 or 2).
class UnitReader {
 public:
  UnitReader(std::string_view bytes, size_t unit) : bytes_(bytes), unit_(unit) {}
  // `offset` is in bytes. With two-byte units, offset + 1 must also lie inside the file, which the
  // rounded limit in ScanProfileText ensures.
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
    // A byte search is enough here: neither UTF-8 nor Shift-JIS uses CR or LF values inside a
    // multi-byte character.
    const size_t found = bytes.find_first_of("\r\n", from);
    return found == std::string_view::npos || found > limit ? limit : found;
  }
  // Compares whole units. U+0A05 is stored as 05 0A, and a byte search would take its second byte
  // for a line feed.
  for (size_t pos = from; pos < limit; pos += 2) {
    const unsigned unit = reader.At(pos);
    if (unit == '\r' || unit == '\n') return pos;
  }
  return limit;
}

}  // namespace

ProfileEncoding ProfileEncodingOf(std::string_view bytes) {
  // The marks are tested before validity, so a marked file keeps its encoding even if later bytes
  // are malformed.
  if (bytes.substr(0, 2) == kUtf16Bom) return ProfileEncoding::kUtf16Le;
  if (bytes.substr(0, 3) == kUtf8ByteOrderMark) return ProfileEncoding::kUtf8Bom;
  // Pure ASCII is valid UTF-8 as well, but counts as code page, so the first non-ASCII text
  // written into it uses the code page.
  return !IsAscii(bytes) && IsValidUtf8(bytes) ? ProfileEncoding::kUtf8 : ProfileEncoding::kCodePage;
}

ProfileText ScanProfileText(std::string_view bytes, const CodePage& codePage) {
  ProfileText text;
  text.encoding = ProfileEncodingOf(bytes);
  const size_t begin = text.encoding == ProfileEncoding::kUtf16Le ? kUtf16Bom.size()
                       : text.encoding == ProfileEncoding::kUtf8Bom ? kUtf8ByteOrderMark.size()
                                                                    : 0;
  const size_t unit = text.encoding == ProfileEncoding::kUtf16Le ? 2 : 1;
  const UnitReader reader(bytes, unit);
  // An odd trailing byte of a UTF-16 file belongs to no line and stays where it is.
  const size_t limit = begin + (bytes.size() - begin) / unit * unit;
  // Lies before an odd trailing byte, so appended UTF-16 text stays aligned. A 7-byte file with
  // its 2-byte mark gives 2 + 5 / 2 * 2 = 6.
  text.bodyEnd = limit;

  bool styleKnown = false;
  // Each pass consumes content or a line end, so the loop always advances. A final line end starts
  // no extra empty line: "a\n" is one line.
  for (size_t pos = begin; pos < limit;) {
    ProfileLine line;
    line.begin = pos;
    line.contentEnd = FindLineEnd(bytes, reader, pos, limit);
    line.end = line.contentEnd;
    if (line.end < limit) {
      const bool cr = reader.At(line.end) == '\r';
      line.end += unit;
      // CR LF counts as one line end; without this step, the LF would form an empty line of its
      // own.
      if (cr && line.end < limit && reader.At(line.end) == '\n') line.end += unit;
      if (!styleKnown) {
        // Counted in units, so the four bytes of a UTF-16 CR LF give 2, just as two single bytes
        // do.
        const size_t units = (line.end - line.contentEnd) / unit;
        text.lineEnd = units == 2 ? "\r\n" : cr ? "\r" : "\n";
        styleKnown = true;
      }
    }
    const std::string_view content = bytes.substr(line.begin, line.contentEnd - line.begin);
    line.text = DecodeLine(content, text.encoding, codePage);
    pos = line.end;
    text.lines.push_back(std::move(line));
  }
  return text;
}

// Only the code-page branch can return nothing; the others replace what they cannot convert.
std::optional<std::string> EncodeProfileText(std::string_view text, ProfileEncoding encoding,
                                             const CodePage& codePage) {
  switch (encoding) {
    case ProfileEncoding::kUtf16Le: return Utf8ToUtf16Le(text);
    case ProfileEncoding::kCodePage: return codePage.Encode(text);
    case ProfileEncoding::kUtf8:
    case ProfileEncoding::kUtf8Bom: break;
  }
  return ValidUtf8(text);
}

// Expects a code-page file, which has no mark to strip. The mark put in front makes the next scan
// classify the result as UTF-16.
std::string CodePageFileAsUtf16(std::string_view bytes, const CodePage& codePage) {
  return std::string(kUtf16Bom) + Utf8ToUtf16Le(codePage.Decode(bytes));
}

}  // namespace zephyrin
