#include "settings/windows_1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace zephyrin {
namespace {

// The C library's own table, independent of ours; it leaves the five undefined bytes out.
std::optional<std::string> SystemDecode1252(char byte) {
  const iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {byte};
  char out[8] = {};
  char* inPointer = in;
  char* outPointer = out;
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  const size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<size_t>(-1)) return std::nullopt;
  return std::string(out, sizeof out - outLeft);
}

TEST(Windows1252, DecodesEveryByteAsWindowsDoes) {
  if (iconv_t probe = iconv_open("UTF-8", "WINDOWS-1252"); probe == reinterpret_cast<iconv_t>(-1)) {
    GTEST_SKIP() << "the C library has no Windows-1252 table to compare with";
  } else {
    iconv_close(probe);
  }
  const std::string undefined = "\x81\x8D\x8F\x90\x9D";
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    if (undefined.find(byte) != std::string::npos) continue;
    EXPECT_EQ(std::optional(DecodeWindows1252(std::string(1, byte))), SystemDecode1252(byte)) << value;
  }
  // Windows gives the undefined bytes the C1 control characters of the same number.
  EXPECT_EQ(DecodeWindows1252(undefined), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

TEST(Windows1252, EveryByteComesBackAndOnlyItsCharactersEncode) {
  std::string all;
  for (int value = 0; value < 256; ++value) all += static_cast<char>(value);
  EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);

  EXPECT_EQ(EncodeWindows1252("d\xC3\xA9marrage \xE2\x82\xAC"), "d\xE9marrage \x80");
  EXPECT_EQ(EncodeWindows1252("\xE6\x97\xA5"), std::nullopt);          // U+65E5
  EXPECT_EQ(EncodeWindows1252("\xC2\x80"), std::nullopt);              // U+0080: 0x80 is the euro sign
  EXPECT_EQ(EncodeWindows1252("\xF0\x9F\x98\x80"), std::nullopt);      // outside the BMP
  EXPECT_EQ(EncodeWindows1252("\xE9"), std::nullopt);                  // not UTF-8
}

}  // namespace
}  // namespace zephyrin
