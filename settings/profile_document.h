#pragma once
// Reading and changing one key of a settings file's bytes, with the private-profile rules:
//
//  - "[name]" starts a section; blanks around and inside the brackets are ignored, and text
//    after the closing bracket is too. Lines before the first section belong to none.
//  - "key=value" is a key: the key is the text before the first "=", both sides trimmed of
//    blanks (space, tab, vertical tab). Section and key names match without regard to ASCII case.
//  - A line whose first non-blank character is ";" is a comment; a line without "=" is no key.
//    There are no comments at the end of a line: "a=1 ; x" has the value "1 ; x".
//  - Only the first section of a name and the first key of a name within it count, for reads
//    and for writes alike.
//  - A read value is cut at its first NUL character; one pair of matching single or double
//    quotes around it is removed; at most kProfileStringMax bytes come back, cut at a UTF-8
//    character boundary.
//  - A write replaces only the line of the key, keeping the key's spelling in the file; a new key
//    goes after the last key of its section (right after the heading when it has none); a new
//    section goes at the end of the file. A key that already holds the value keeps its line as
//    it is. Every other byte stays as it was, unless the text does not fit the file's code page:
//    then the file becomes UTF-16 (see profile_text.h).
//  - A file without a byte-order mark that is not UTF-8 is read and written in `codePage`.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace zephyrin {

// The longest value a string read returns: the platform's 32,767-character buffer less its NUL.
inline constexpr size_t kProfileStringMax = 32766;

// The key's value, or nothing when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view fileBytes, std::string_view section,
                                            std::string_view key, const CodePage& codePage);

// The file's bytes with the key set to `value` (an empty file gains the section and the key).
// Section, key and value are cut at their first CR, LF or NUL so that a write never adds more
// than the one line it means to.
std::string SetProfileValue(std::string_view fileBytes, std::string_view section, std::string_view key,
                            std::string_view value, const CodePage& codePage);

// The platform's integer read of a value: blanks, an optional sign, then decimal digits (or
// hexadecimal ones after "0x"), stopping at the first other character; no digits read as 0.
// Larger numbers wrap around modulo 2^32.
int32_t ParseProfileInt(std::string_view value);

// A string read's result clipped to kProfileStringMax bytes at a character boundary, and (as
// the platform does for defaults) without trailing spaces.
std::string ClipProfileDefault(std::string_view text);

}  // namespace zephyrin
