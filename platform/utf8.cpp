/*
 * Converts between UTF-8 bytes, code points and UTF-16. The strict decoder NextUtf8CodePoint
 * drives validation, repair and UTF-16 conversion through a shared index that advances on success
 * and failure alike, so their loops end. Callers must keep that index below the text's size, since
 * the lead byte is read unchecked.
 */
#include "platform/utf8.h"

namespace zephyrin {

std::optional<char32_t> NextUtf8CodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  // Checked before the loop reads any continuation byte, so a sequence cut off by the end stays in
  // bounds.
  if (i + length > text.size()) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Skipping just the lead lets the offending byte be decoded afresh: E2 41 gives one failure,
      // then 'A'.
      ++i;
      return std::nullopt;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // `minimum` rejects overlong forms: C0 80 decodes to 0, below 0x80.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += length;
  return c;
}

char32_t NextCodePoint(std::string_view text, size_t& i) {
  return NextUtf8CodePoint(text, i).value_or(kReplacementCharacter);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (!NextUtf8CodePoint(text, i)) return false;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // Only a starting size: a malformed byte grows to three bytes as U+FFFD.
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) AppendUtf8(out, NextUtf8CodePoint(text, i).value_or(kReplacementCharacter));
  return out;
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  // Enough for any input, as no sequence yields more units than it has bytes.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600, giving D83D and DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string_view WithoutUtf8ByteOrderMark(std::string_view text) {
  // substr clamps, so shorter text simply compares unequal.
  return text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark ? text.substr(kUtf8ByteOrderMark.size())
                                                                          : text;
}

}  // namespace zephyrin
