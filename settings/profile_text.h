#pragma once
// The raw text of a settings file, cut into lines with their byte positions, so that an edit can
// replace or insert bytes and leave every other byte of the file as it was.
//
// Encodings, as Windows reads a settings file:
//  - FF FE at the start: UTF-16 little endian; the rest of the file is read and written in it.
//  - EF BB BF at the start: UTF-8 with a byte-order mark. The mark is skipped, so the first
//    line reads normally. (The platform itself would take the mark as part of the first line.)
//  - anything else that is valid UTF-8 with at least one non-ASCII character: UTF-8.
//  - anything else (plain ASCII, an empty file, or bytes that are not UTF-8, as Notepad saves in
//    the code page): the system's code page (Windows-1252, or Shift-JIS, or another one).
// Text written into a file takes the file's encoding. Text the code page cannot hold turns the
// whole file into UTF-16 with its byte-order mark, the Unicode form the platform's own profile
// functions read and write; every character of the file stays what it was. So does text whose
// code-page bytes would make the file read as UTF-8.
// Lines end at CR LF, LF or a lone CR. New lines are written with the style of the file's first
// line end, or CR LF when the file has none.
#include <cstddef>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace zephyrin {

enum class ProfileEncoding { kCodePage, kUtf8, kUtf8Bom, kUtf16Le };

struct ProfileLine {
  size_t begin = 0;       // byte offset of the line's first byte
  size_t contentEnd = 0;  // byte offset of its line end (== end when the line has none)
  size_t end = 0;         // byte offset after its line end
  std::string text;       // the line without its line end, as UTF-8
};

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kCodePage;
  std::string lineEnd = "\r\n";  // UTF-8 form of the line end used for new lines
  size_t bodyEnd = 0;            // byte offset where text may be appended
  std::vector<ProfileLine> lines;
};

ProfileEncoding ProfileEncodingOf(std::string_view bytes);
ProfileText ScanProfileText(std::string_view bytes, const CodePage& codePage);

// UTF-8 text in the given encoding's bytes (without a byte-order mark); malformed UTF-8 becomes
// U+FFFD. Nothing when the code page has no byte for a character.
std::optional<std::string> EncodeProfileText(std::string_view text, ProfileEncoding encoding,
                                             const CodePage& codePage);

// A code-page file's bytes as the same text in UTF-16 with its byte-order mark.
std::string CodePageFileAsUtf16(std::string_view bytes, const CodePage& codePage);

}  // namespace zephyrin
