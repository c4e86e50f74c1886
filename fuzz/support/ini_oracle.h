#pragma once
// A second, deliberately plain reader of settings files, written from the file format's rules and
// sharing no code with the program's: the C library's iconv decodes the bytes, then a line-by-line
// scan finds the value. It judges only the files it can decode strictly; for the others (UTF-16 with a
// broken surrogate or an odd last byte) it answers Undecidable and the caller checks less.
#include <iconv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zephyrin::oracle {

struct Undecidable {};
struct Missing {};
using IniLookup = std::variant<Undecidable, Missing, std::string>;

// `from` converted to UTF-8 by iconv, or nothing when iconv refuses any of it.
inline std::optional<std::string> IconvToUtf8(std::string_view bytes, const char* from) {
  const iconv_t cd = iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 4 + 16, '\0');
  std::string in(bytes);
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// Windows-1252 as the platform maps it: iconv's table, and the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) as the C1 controls of the same number.
inline std::string CodePageToUtf8(std::string_view bytes) {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const std::optional<std::string> mapped = IconvToUtf8(std::string_view(&byte, 1), "WINDOWS-1252");
      if (mapped) {
        t[b] = *mapped;
      } else {
        t[b] = {static_cast<char>(0xC2), byte};  // U+0080..U+009F in UTF-8
      }
    }
    return t;
  }();
  std::string out;
  for (const char c : bytes) out += table[static_cast<unsigned char>(c)];
  return out;
}

// The file's text as UTF-8, decided as the platform decides: FF FE is UTF-16, EF BB BF is UTF-8 with a
// mark, text that is valid UTF-8 is UTF-8, anything else is the code page.
inline std::optional<std::string> DecodeIniFile(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE") return IconvToUtf8(bytes.substr(2), "UTF-16LE");
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    const std::string_view rest = bytes.substr(3);
    if (const std::optional<std::string> text = IconvToUtf8(rest, "UTF-8")) return text;
    return std::nullopt;  // the program's lenient decoding of a broken marked file is not judged
  }
  if (const std::optional<std::string> text = IconvToUtf8(bytes, "UTF-8")) return text;
  return CodePageToUtf8(bytes);
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

inline std::string Blankless(const std::string& s) {
  size_t a = 0;
  size_t b = s.size();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v'; };
  while (a < b && blank(s[a])) ++a;
  while (b > a && blank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

inline std::string AsciiLower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

// The value of the first key `key` in the first section `section`, as a string read returns it.
inline IniLookup LookUpIni(std::string_view fileBytes, const std::string& section, const std::string& key,
                           size_t maxBytes) {
  const std::optional<std::string> text = DecodeIniFile(fileBytes);
  if (!text) return Undecidable{};
  enum { kBefore, kInside, kAfter } where = kBefore;
  for (const std::string& raw : SplitLines(*text)) {
    const std::string line = Blankless(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const std::string name = Blankless(line.substr(1, line.find(']') == std::string::npos
                                                            ? std::string::npos
                                                            : line.find(']') - 1));
      if (where == kInside) where = kAfter;
      if (where == kBefore && AsciiLower(name) == AsciiLower(section)) where = kInside;
      continue;
    }
    if (where != kInside) continue;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (AsciiLower(Blankless(line.substr(0, equals))) != AsciiLower(key)) continue;
    // The value ends at a NUL; what is left is trimmed of blanks.
    const std::string afterEquals = line.substr(equals + 1);
    std::string value = Blankless(afterEquals.substr(0, afterEquals.find('\0')));
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
      value = value.substr(1, value.size() - 2);
    }
    if (value.size() > maxBytes) {
      size_t cut = maxBytes;
      while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
      value.resize(cut);
    }
    return value;
  }
  return Missing{};
}

// The platform's integer read: white space and control characters, a sign, decimal digits or "0x"
// and hexadecimal ones, up to the first other character, wrapping around at 32 bits.
inline int32_t IniInteger(const std::string& value) {
  size_t i = 0;
  while (i < value.size() && value[i] != '\0' && static_cast<unsigned char>(value[i]) <= ' ') ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  uint32_t n = 0;
  if (value.compare(i, 2, "0x") == 0 || value.compare(i, 2, "0X") == 0) {
    for (i += 2; i < value.size(); ++i) {
      const char c = value[i];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) break;
      n = n * 16u + static_cast<uint32_t>(digit);
    }
  } else {
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) n = n * 10u + static_cast<uint32_t>(value[i] - '0');
  }
  return static_cast<int32_t>(negative ? 0u - n : n);
}

}  // namespace zephyrin::oracle
