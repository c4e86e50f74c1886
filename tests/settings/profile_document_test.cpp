/*
 * Pins down how profile (INI) files are read and written as raw bytes. FindProfileValue takes a
 * file's bytes and a code page and gives the value in UTF-8, or nothing when the key is absent;
 * SetProfileValue takes the same and returns the whole changed file. Both must agree on the
 * encoding, found from a byte-order mark, from valid UTF-8 or else taken as the code page, because
 * what one writes the other reads. Integer parsing, clipping and the UTF-16 conversions are
 * checked on their own.
 */
#include "settings/profile_document.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "settings/utf16.h"
#include "platform/utf8.h"
#include "settings/windows_1252.h"

namespace zephyrin {
namespace {

using namespace std::string_literals;

const std::string kUtf16Bom = "\xFF\xFE";

TEST(ProfileDocument, FindsValuesAsThePlatformReadsThem) {
  struct Case {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  // The colon is part of the key name, since only "=" separates key and value. A heading ends at
  // its "]", and the search stops at the first section of that name even if a later one has the
  // key. Literals with a NUL inside need the s suffix, because a plain one would end there. Some
  // are split before a letter such as "e", which the hex escape would otherwise take as another
  // digit.
  const Case cases[] = {
      {"plain", "[SPEED]\r\nPlaySpeed:=5\r\n", "SPEED", "PlaySpeed:", "5"},
      {"names ignore case", "[speed]\r\nPLAYSPEED:=5\r\n", "Speed", "playSpeed:", "5"},
      {"blanks around everything", "  [ SPEED ] trailing\n \tPlaySpeed: \t=\t 5 \v\n", "SPEED", "PlaySpeed:", "5"},
      {"key without its colon", "[SPEED]\nPlaySpeed=5\n", "SPEED", "PlaySpeed:", std::nullopt},
      {"first duplicate key wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
      {"first duplicate section wins", "[S]\na=1\n[s]\nk=2\n", "S", "k", std::nullopt},
      {"keys belong to their section", "[A]\nk=1\n[B]\n", "B", "k", std::nullopt},
      {"key before any section", "k=1\n[S]\n", "S", "k", std::nullopt},
      {"comments are no keys", "[S]\n;k=1\n \t;k=2\n", "S", "k", std::nullopt},
      {"no comment at the line's end", "[S]\nk=1 ; note\n", "S", "k", "1 ; note"},
      {"line without equals", "[S]\nk\n", "S", "k", std::nullopt},
      {"empty value", "[S]\nk=\n", "S", "k", ""},
      {"equals in the value", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"double quotes keep inner blanks", "[S]\nk= \" a b \" \n", "S", "k", " a b "},
      {"single quotes", "[S]\nk='x'\n", "S", "k", "x"},
      {"only the outer pair", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
      {"mismatched quotes stay", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
      {"a lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
      {"cut at NUL", "[S]\nk=ab\0cd\n"s, "S", "k", "ab"},
      {"lone CR line ends", "[S]\rk=1\rj=2", "S", "j", "2"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "1"},
      {"UTF-16 LE", kUtf16Bom + Utf8ToUtf16Le("[S]\r\nk=Gr\xC3\xBC\xC3\x9F" "e\r\n"), "s", "K", "Gr\xC3\xBC\xC3\x9F" "e"},
      {"UTF-16 BE is not understood", "\xFE\xFF" + std::string("\0[\0S\0]\0\n\0k\0=\0001"s), "S", "k", std::nullopt},
      {"empty file", "", "S", "k", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindProfileValue(c.file, c.section, c.key, Windows1252()), c.value) << c.what;
  }
}

TEST(ProfileDocument, LongValuesAreClippedToTheReadBufferAtACharacterBoundary) {
  // The limit counts bytes: ten more than kProfileStringMax are given and exactly that many come
  // back.
  const std::string longValue(kProfileStringMax + 10, 'a');
  EXPECT_EQ(FindProfileValue("[S]\nk=" + longValue + "\n", "S", "k", Windows1252()), std::string(kProfileStringMax, 'a'));

  // A two-byte character straddling the limit is left out whole.
  const std::string straddling = std::string(kProfileStringMax - 1, 'a') + "\xC3\xBC";
  // The text is one byte over the limit. Its last character would fit only by its first byte, so
  // both bytes go and the result is one byte under the limit.
  EXPECT_EQ(FindProfileValue("[S]\nk=" + straddling, "S", "k", Windows1252()), std::string(kProfileStringMax - 1, 'a'));
  EXPECT_EQ(ClipProfileDefault(straddling), std::string(kProfileStringMax - 1, 'a'));
  // Blanks are removed at the end of a default but kept in front.
  EXPECT_EQ(ClipProfileDefault(" a b  "), " a b");
}

TEST(ProfileDocument, ParsesIntegersAsThePlatformDoes) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Parsing stops at the first character that does not fit: "12abc" gives 12, and "- 3" gives 0
  // because of the blank after the sign. A leading zero does not mean octal, so "08" is 8. Large
  // numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, and 2147483648 becomes INT32_MIN.
  const Case cases[] = {
      {"5", 5},          {"-3", -3},         {"+4", 4},           {" 7", 7},           {"12abc", 12},
      {"abc", 0},        {"", 0},            {"- 3", 0},          {"0x1F", 31},        {"0X1f", 31},
      {"-0x10", -16},    {"0x", 0},          {"0xg", 0},          {"08", 8},           {"4294967297", 1},
      {"-4294967297", -1}, {"2147483648", INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << '"' << c.text << '"';
}

// One write: before and after are whole files in their own encoding, while the value is given in
// UTF-8.
struct WriteCase {
  const char* what;
  std::string before;
  const char* section;
  const char* key;
  std::string value;
  std::string after;
};

void ExpectWrites(const WriteCase& c) {
  EXPECT_EQ(SetProfileValue(c.before, c.section, c.key, c.value, Windows1252()), c.after) << c.what;
}

TEST(ProfileDocument, WritesAsThePlatformFormatsNewFilesSectionsAndKeys) {
  // A new key goes right after the section's last key, or after the heading if there is none, so
  // comments and blank lines before the next heading stay next to it. Added lines use the file's
  // own line end (CR LF, LF or CR), and an unfinished last line is ended first. A value is cut at
  // its first line break, so it cannot bring in a section of its own. Names are trimmed, but the
  // value " v" keeps its blank.
  const WriteCase cases[] = {
      {"new file", "", "SPEED", "PlaySpeed:", "2", "[SPEED]\r\nPlaySpeed:=2\r\n"},
      {"new section, no blank line", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"new key after the section's last key", "[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n", "a", "z", "3",
       "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\n"},
      {"new key in a section without keys", "[A]\r\n; note\r\n[B]\r\n", "A", "k", "1",
       "[A]\r\nk=1\r\n; note\r\n[B]\r\n"},
      {"existing key keeps its spelling, loses its spacing", "[s]\r\n  KEY = old \r\nz=1\r\n", "S", "key", "new",
       "[s]\r\nKEY=new\r\nz=1\r\n"},
      {"only the first duplicate changes", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n"},
      {"LF file without a final line end", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
      {"unterminated key line", "[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2\r\n"},
      {"unterminated heading", "[A]", "A", "x", "2", "[A]\r\nx=2\r\n"},
      {"lone CR style", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
      {"UTF-8 byte-order mark kept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
      {"a value cannot add lines", "", "S", "k", "a\r\n[GENERAL]\r\nAlwaysHint:=0", "[S]\r\nk=a\r\n"},
      {"blank names are trimmed", "", " S ", " k ", " v", "[S]\r\nk= v\r\n"},
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

TEST(ProfileDocument, WritingOneKeyLeavesEveryOtherByteOfAHandEditedFile) {
  const std::string before =
      "; Orvantic settings, edited by hand\r\n"
      "\r\n"
      "[SPEED]\r\n"
      "   PlaySpeed:   =   4    ; was 2\r\n"
      "Unknown=kept\r\n"
      "[Custom]\r\n"
      "PlaySpeed:=9\r\n"
      "\t[GENERAL]  \r\n"
      "AlwaysHint:=\"1\"\r\n"
      "stray line without equals\r\n";
  std::string after = before;
  // The whole line is rewritten, "; was 2" included, because text after the value is part of the
  // value and not a comment. The same key under [Custom] must stay at 9.
  after.replace(after.find("   PlaySpeed:"), std::string("   PlaySpeed:   =   4    ; was 2").size(), "PlaySpeed:=7");
  EXPECT_EQ(SetProfileValue(before, "speed", "playspeed:", "7", Windows1252()), after);

  const std::string lf = "[GENERAL]\nAlwaysHint:=1\n\n[SOUND]\nSoundFile:=a.wav\n";
  EXPECT_EQ(SetProfileValue(lf, "GENERAL", "AlwaysOnTop:", "0", Windows1252()),
            "[GENERAL]\nAlwaysHint:=1\nAlwaysOnTop:=0\n\n[SOUND]\nSoundFile:=a.wav\n");
}

TEST(ProfileDocument, Utf16FilesStayUtf16AndUnchangedBytesStayPut) {
  const auto u16 = [](const std::string& text) { return kUtf16Bom + Utf8ToUtf16Le(text); };
  // An unpaired surrogate in another line survives byte for byte.
  const std::string oddLine = "\x00\xD8" "a\x00\r\x00\n\x00"s;
  // Turning the whole file into UTF-8 and back would replace the lone surrogate by U+FFFD, so only
  // the changed line may be converted.
  const std::string before = u16("[A]\r\nx=1\r\n") + oddLine;
  EXPECT_EQ(SetProfileValue(before, "A", "x", "\xC3\xA9", Windows1252()), u16("[A]\r\nx=\xC3\xA9\r\n") + oddLine);
  // A file with nothing but the mark still counts as UTF-16, unlike an empty one, which is started
  // in the code page.
  EXPECT_EQ(SetProfileValue(kUtf16Bom, "S", "k", "v", Windows1252()), u16("[S]\r\nk=v\r\n"));
  // An odd trailing byte belongs to no line and stays last.
  EXPECT_EQ(SetProfileValue(u16("[A]\r\n") + "\x41", "A", "k", "v", Windows1252()), u16("[A]\r\nk=v\r\n") + "\x41");
}

TEST(ProfileDocument, FilesWithoutAMarkAreReadInTheCodePageUnlessTheyAreUtf8) {
  // Values come out in UTF-8 whatever the file holds: the single byte E9 is U+00E9 in the code
  // page and is returned as C3 A9. The undefined byte 81 becomes U+0081 and is not dropped.
  const struct {
    const char* what;
    std::string file;
    const char* key;
    std::string value;
  } cases[] = {
      {"code page, as Notepad saves it", "[S]\r\nSoundFile:=d\xE9marrage.wav\r\n", "SoundFile:", "d\xC3\xA9marrage.wav"},
      {"code page euro sign and undefined byte", "[S]\r\nk=\x80\x81\r\n", "k", "\xE2\x82\xAC\xC2\x81"},
      {"UTF-8 without a mark", "[S]\r\nSoundFile:=d\xC3\xA9marrage.wav\r\n", "SoundFile:", "d\xC3\xA9marrage.wav"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF[S]\r\nSoundFile:=d\xC3\xA9marrage.wav\r\n", "SoundFile:",
       "d\xC3\xA9marrage.wav"},
      // One byte that is not UTF-8 makes the whole file code page, as Windows reads every such file.
      {"UTF-8 look-alike in a code-page file", "[S]\r\na=\xC3\xA9\r\nb=\xE9\r\n", "a", "\xC3\x83\xC2\xA9"},
      {"the code-page line beside it", "[S]\r\na=\xC3\xA9\r\nb=\xE9\r\n", "b", "\xC3\xA9"},
      {"UTF-16", kUtf16Bom + "[\0S\0]\0\n\0k\0=\0\xE9\0"s, "k", "\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindProfileValue(c.file, "S", c.key, Windows1252()), c.value) << c.what;
}

TEST(ProfileDocument, WritesKeepTheFileInTheEncodingItWasReadIn) {
  const std::string u16 = kUtf16Bom + Utf8ToUtf16Le("[S]\r\nk=\xC3\xA9\r\n");
  // The last case is the subtle one. U+00C3 U+00A9 fits the code page as the bytes C3 A9, but a
  // file with those bytes is valid UTF-8 and would be read back as U+00E9. It becomes UTF-16
  // although each character could be encoded. A lone E9 is not valid UTF-8, so the new file and
  // the ASCII file can stay in the code page.
  const WriteCase cases[] = {
      {"code page stays code page", "[S]\r\nSoundFile:=d\xE9marrage.wav\r\nk=1\r\n", "S", "k", "\xE2\x82\xAC\xC3\xBC",
       "[S]\r\nSoundFile:=d\xE9marrage.wav\r\nk=\x80\xFC\r\n"},
      {"code-page key spelling kept", "[S]\r\nK\x81\xE9=1\r\n", "S", "k\xC2\x81\xC3\xA9", "2", "[S]\r\nK\x81\xE9=2\r\n"},
      {"a new file is code page", "", "S", "k", "\xC3\xA9", "[S]\r\nk=\xE9\r\n"},
      {"an ASCII file is code page", "[S]\r\nk=1\r\n", "S", "k", "\xC3\xA9", "[S]\r\nk=\xE9\r\n"},
      {"UTF-8 stays UTF-8", "[S]\r\na=\xC3\xBC\r\n", "S", "k", "\xC3\xA9", "[S]\r\na=\xC3\xBC\r\nk=\xC3\xA9\r\n"},
      {"UTF-8 takes what no code page holds", "\xEF\xBB\xBF[S]\r\n", "S", "k", "\xE6\x97\xA5",
       "\xEF\xBB\xBF[S]\r\nk=\xE6\x97\xA5\r\n"},
      {"malformed UTF-8 does not spoil a UTF-8 file", "[S]\r\na=\xC3\xBC\r\n", "S", "k", "\xFF",
       "[S]\r\na=\xC3\xBC\r\nk=\xEF\xBF\xBD\r\n"},
      {"UTF-16 stays UTF-16", u16, "S", "k", "\xE6\x97\xA5", kUtf16Bom + Utf8ToUtf16Le("[S]\r\nk=\xE6\x97\xA5\r\n")},
      // What the code page cannot hold turns the whole file into UTF-16, every character kept.
      {"beyond the code page", "; d\xE9j\xE0 \x80\x81\r\n[S]\r\nk=1\r\n", "S", "k", "\xE6\x97\xA5.wav",
       kUtf16Bom + Utf8ToUtf16Le("; d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC\xC2\x81\r\n[S]\r\nk=\xE6\x97\xA5.wav\r\n")},
      {"code-page bytes that would read as UTF-8", "[S]\r\nk=1\r\n", "S", "k", "\xC3\x83\xC2\xA9",
       kUtf16Bom + Utf8ToUtf16Le("[S]\r\nk=\xC3\x83\xC2\xA9\r\n")},
  };
  for (const WriteCase& c : cases) {
    ExpectWrites(c);
    // Reads the expected file back. The value goes through ValidUtf8 first because a malformed
    // byte such as FF is stored as U+FFFD and cannot return as it was.
    EXPECT_EQ(FindProfileValue(c.after, c.section, c.key, Windows1252()), ValidUtf8(c.value)) << c.what;
  }
}

// A double-byte code page in small: 83 xx is katakana U+30A0 + (xx - 40), so its second byte may be
// "\\" (5C) or "]" (5D); any other high byte alone reads as U+FFFD.
class SmallDoubleByteCodePage final : public CodePage {
 public:
  std::string Decode(std::string_view bytes) const override {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      // The second byte is taken together with the first, whatever it is; read alone, 5C or 5D
      // would pass for a backslash or a bracket. An 83 at the very end has no partner and falls
      // through to U+FFFD.
      if (byte == 0x83 && i + 1 < bytes.size()) {
        AppendUtf8(text, U'\u30A0' + static_cast<unsigned char>(bytes[++i]) - 0x40);
      } else {
        AppendUtf8(text, byte < 0x80 ? byte : U'\uFFFD');
      }
    }
    return text;
  }
  // Gives nothing at all if one character has no bytes here. U+FFFD is such a character, so text
  // decoded from a lone high byte cannot be encoded again.
  std::optional<std::string> Encode(std::string_view text) const override {
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
      // NextUtf8CodePoint moves i past the character it read, which is why the loop has no step of
      // its own.
      const std::optional<char32_t> c = NextUtf8CodePoint(text, i);
      if (c && *c < 0x80) {
        bytes += static_cast<char>(*c);
      } else if (c && *c >= U'\u30A0' && *c < U'\u30A0' + 0xBD) {
        // U+30B4 is 14 (hex) above U+30A0, so it becomes 83 54. The range check above keeps the
        // second byte between 40 and FC.
        bytes += "\x83"s + static_cast<char>(*c - U'\u30A0' + 0x40);
      } else {
        return std::nullopt;
      }
    }
    return bytes;
  }
};

TEST(ProfileDocument, ADoubleByteCodePageIsReadAndWrittenInItsOwnBytes) {
  const SmallDoubleByteCodePage codePage;
  // "\x83\x5C" and "\x83\x5D" are U+30BC and U+30BD; "\x83\x54" is U+30B4.
  const std::string file = "[SOUND]\r\nSoundFile:=\x83\x5C\x83\x5D.wav\r\n; \x80\r\nOld:=\x80\r\n";
  EXPECT_EQ(FindProfileValue(file, "SOUND", "SoundFile:", codePage), "\xE3\x82\xBC\xE3\x82\xBD.wav");

  // The two other lines contain 80, which Encode could not give back, so they survive only if
  // their bytes are copied and not converted.
  const std::string changed = SetProfileValue(file, "SOUND", "SoundFile:", "\xE3\x82\xB4.wav", codePage);
  EXPECT_EQ(changed, "[SOUND]\r\nSoundFile:=\x83\x54.wav\r\n; \x80\r\nOld:=\x80\r\n");
  // Writing back what was read keeps the line's bytes, even where the code page could not give
  // them back (the lone 80 reads as U+FFFD).
  const std::string old = *FindProfileValue(file, "SOUND", "Old:", codePage);
  // The value read is U+FFFD, for which Encode has no bytes. The file can come back the same only
  // because the value is seen to be there already.
  EXPECT_EQ(SetProfileValue(file, "SOUND", "Old:", old, codePage), file);
  EXPECT_EQ(SetProfileValue(file, "SOUND", "SoundFile:", "\xE3\x82\xBC\xE3\x82\xBD.wav", codePage), file);
}

TEST(Utf16, ConvertsAndReplacesWhatCannotBeDecoded) {
  // The last character, U+1F600, lies beyond 16 bits and becomes the surrogate pair D83D DE00,
  // stored low byte first as 3D D8 00 DE.
  EXPECT_EQ(Utf8ToUtf16Le("A\xC3\xA9\xF0\x9F\x98\x80"), "A\x00\xE9\x00\x3D\xD8\x00\xDE"s);
  EXPECT_EQ(Utf16LeToUtf8("A\x00\xE9\x00\x3D\xD8\x00\xDE"s), "A\xC3\xA9\xF0\x9F\x98\x80");
  // The stray FF and the C3 cut off at the end each become one U+FFFD, and the "a" between them is
  // kept.
  EXPECT_EQ(Utf8ToUtf16Le("\xFF" "a\xC3"), "\xFD\xFF" "a\x00\xFD\xFF"s);
  // DC00 is the second half of a pair without its first and becomes U+FFFD. The final "c" is half
  // a unit and is left out.
  EXPECT_EQ(Utf16LeToUtf8("\x00\xDC" "b\x00" "c"s), "\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace zephyrin
