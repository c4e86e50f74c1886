/*
 * Looks up or changes one key in a settings file held as bytes, without touching the disk. Both
 * public paths scan the bytes into decoded lines with offsets, then let Locate find the heading
 * and key through ParseLine. A read returns a cleaned copy of the value; a write encodes only the
 * new text and splices it between untouched byte ranges. When the code page is unsuitable, the
 * write starts over on a UTF-16 copy. Parsed names and values are views into the scanned lines, so
 * the ProfileText must outlive them.
 */
#include "settings/profile_document.h"

#include "settings/profile_text.h"

namespace zephyrin {
namespace {

constexpr std::string_view kBlanks = " \t\v";

// Text made only of blanks has to return early, because substr throws when its start is npos.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
// would end before it. With no break found, npos makes substr return the whole text.
std::string_view CutAtLineBreak(std::string_view text) {
  return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z only, so the bytes of multi-byte UTF-8 characters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A cut of at most `limit` bytes that does not split a UTF-8 sequence.
std::string_view ClipUtf8(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  // text[cut] is the first byte left out. While it is a continuation byte, the cut lies inside a
  // character and moves back: "aé" is 61 C3 A9, so limit 2 steps back to 1 and gives "a".
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

enum class LineKind { kOther, kSection, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;
  std::string_view value;
};

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return parsed;
  // Tested before the search for "=", so "[a=b]" is a heading and not a key.
  if (text.front() == '[') {
    parsed.kind = LineKind::kSection;
    const std::string_view inside = text.substr(1);
    // Without a closing bracket, find gives npos and the rest of the line is the name.
    parsed.name = Trim(inside.substr(0, inside.find(']')));
    return parsed;
  }
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = LineKind::kKey;
  parsed.name = Trim(text.substr(0, equals));
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

// Where a section and a key sit among the lines; indices are npos when missing.
struct KeyPlace {
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t section = npos;  // the section's heading
  size_t key = npos;      // the key's line
  size_t lastKey = npos;  // the section's last key line
};

KeyPlace Locate(const ProfileText& text, std::string_view section, std::string_view key) {
  KeyPlace place;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    const ParsedLine line = ParseLine(text.lines[i].text);
    if (line.kind == LineKind::kSection) {
      // The next heading of any name ends the search, even one that repeats the wanted name.
      if (place.section != KeyPlace::npos) break;
      if (SameName(line.name, section)) place.section = i;
    } else if (line.kind == LineKind::kKey && place.section != KeyPlace::npos) {
      // Moves on with each key line, while the key index stays at the first match. For "[A]",
      // "x=1", ";c", "y=2", "[B]", a search for z in A gives section 0, no key and lastKey 3, so a
      // new key lands before "[B]".
      place.lastKey = i;
      if (place.key == KeyPlace::npos && SameName(line.name, key)) place.key = i;
    }
  }
  return place;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view fileBytes, std::string_view section,
                                            std::string_view key, const CodePage& codePage) {
  const ProfileText text = ScanProfileText(fileBytes, codePage);
  const KeyPlace place = Locate(text, Trim(section), Trim(key));
  if (place.key == KeyPlace::npos) return std::nullopt;
  std::string_view value = ParseLine(text.lines[place.key].text).value;
  // The cut at the NUL can expose new trailing blanks, hence the second trim, which must come
  // before the quote test.
  value = Trim(value.substr(0, value.find('\0')));
  // The size test keeps a lone quote from counting as a pair. Blanks inside the quotes survive,
  // since nothing is trimmed afterwards.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(ClipUtf8(value, kProfileStringMax));
}

std::string SetProfileValue(std::string_view fileBytes, std::string_view section, std::string_view key,
                            std::string_view value, const CodePage& codePage) {
  section = Trim(CutAtLineBreak(section));
  key = Trim(CutAtLineBreak(key));
  // Unlike the names, the value is not trimmed, so blanks at its ends are written out.
  value = CutAtLineBreak(value);
  const ProfileText text = ScanProfileText(fileBytes, codePage);
  const KeyPlace place = Locate(text, section, key);
  const std::string& eol = text.lineEnd;

  // An empty range means a pure insertion; only an existing key replaces bytes.
  size_t replaceBegin = text.bodyEnd;
  size_t replaceEnd = text.bodyEnd;
  std::string insert;
  // Only the last line of a file can lack a line end. Text added after such a line would otherwise
  // run on in the same line.
  const auto endLineIfOpen = [&](const ProfileLine& line) {
    if (line.end == line.contentEnd) insert += eol;
  };
  if (place.key != KeyPlace::npos) {
    const ProfileLine& line = text.lines[place.key];
    // The same value: the line keeps its bytes, whatever the code page would make of them.
    if (ParseLine(line.text).value == value) return std::string(fileBytes);
    replaceBegin = line.begin;
    // Stopping at contentEnd keeps the line's own line-end bytes, whatever their style.
    replaceEnd = line.contentEnd;
    insert.append(ParseLine(line.text).name).append("=").append(value);
    endLineIfOpen(line);
  } else if (place.section != KeyPlace::npos) {
    const ProfileLine& after = text.lines[place.lastKey != KeyPlace::npos ? place.lastKey : place.section];
    replaceBegin = replaceEnd = after.end;
    // Must run before the key is appended, so that the missing line end comes first.
    endLineIfOpen(after);
    insert.append(key).append("=").append(value).append(eol);
  } else {
    if (!text.lines.empty()) endLineIfOpen(text.lines.back());
    insert.append("[").append(section).append("]").append(eol);
    insert.append(key).append("=").append(value).append(eol);
  }

  if (const std::optional<std::string> encoded = EncodeProfileText(insert, text.encoding, codePage)) {
    std::string result;
    result.reserve(fileBytes.size() + encoded->size());
    // The offsets refer to the original bytes. In "[A]\nx=1\ny=2", setting x to 22 keeps bytes 0
    // to 3, inserts "x=22" and continues from byte 7.
    result.append(fileBytes.substr(0, replaceBegin)).append(*encoded).append(fileBytes.substr(replaceEnd));
    // The result is classified again because new bytes can change how the whole file reads. Only a
    // code-page file can fall through to the UTF-16 retry, and that retry returns here, so the
    // recursion is one level deep.
    if (text.encoding != ProfileEncoding::kCodePage || ProfileEncodingOf(result) == text.encoding) return result;
  }
  // The code page cannot carry the text, or its bytes would make the file read as UTF-8.
  return SetProfileValue(CodePageFileAsUtf16(fileBytes, codePage), section, key, value, codePage);
}

int32_t ParseProfileInt(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && value[i] != '\0' && static_cast<unsigned char>(value[i]) <= ' ') ++i;
  bool negative = false;
  // Consumes one sign at most: "--5" stops at the second minus and gives 0.
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  uint32_t base = 10;
  if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  uint32_t number = 0;
  for (; i < value.size(); ++i) {
    const char c = value[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
    // Unsigned arithmetic makes the wrap well defined: "4294967297" gives 1.
    number = number * base + digit;
  }
  // Negation is done unsigned too: "-1" becomes 0xFFFFFFFF, which converts to -1.
  return static_cast<int32_t>(negative ? 0u - number : number);
}

std::string ClipProfileDefault(std::string_view text) {
  // For empty or all-space text, npos + 1 wraps to 0 and the result is empty. Tabs are kept.
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  return std::string(ClipUtf8(text, kProfileStringMax));
}

}  // namespace zephyrin
