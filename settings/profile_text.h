#pragma once
// The raw text of a settings file, cut into lines with their byte positions, so that an edit can
// replace or insert bytes and leave every other byte of the file as it was.
//
// Encodings, as the platform's private-profile functions read them:
//  - FF FE at the start: UTF-16 little endian; the rest of the file is read and written in it.
//  - EF BB BF at the start: UTF-8 with a byte-order mark. The mark is skipped, so the first
//    line reads normally. (The platform itself would take the mark as part of the first line.)
//  - anything else: 8-bit text, passed through as UTF-8.
// Lines end at CR LF, LF or a lone CR. New lines are written with the style of the file's first
// line end, or CR LF when the file has none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zephyrin {

enum class ProfileEncoding { kPlain, kUtf8Bom, kUtf16Le };

struct ProfileLine {
  size_t begin = 0;       // byte offset of the line's first byte
  size_t contentEnd = 0;  // byte offset of its line end (== end when the line has none)
  size_t end = 0;         // byte offset after its line end
  std::string text;       // the line without its line end, as UTF-8
};

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kPlain;
  std::string lineEnd = "\r\n";  // UTF-8 form of the line end used for new lines
  size_t bodyEnd = 0;            // byte offset where text may be appended
  std::vector<ProfileLine> lines;
};

ProfileText ScanProfileText(std::string_view bytes);

// UTF-8 text in the given encoding's bytes (without a byte-order mark).
std::string EncodeProfileText(std::string_view text, ProfileEncoding encoding);

}  // namespace zephyrin
