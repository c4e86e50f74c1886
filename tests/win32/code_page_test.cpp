#include "platform/win32/win32_code_page.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zephyrin {
namespace {

// The tests' Wine prefix runs with the Western code page; the Japanese one is the end-to-end
// test e2e_options_code_page.
TEST(Win32CodePage, ReadsAndWritesTheSystemsCodePageWithoutLookAlikes) {
  ASSERT_EQ(GetACP(), 1252u);
  const Win32CodePage codePage;
  EXPECT_EQ(codePage.Decode("d\xE9marrage \x80"), "d\xC3\xA9marrage \xE2\x82\xAC");
  EXPECT_EQ(codePage.Encode("d\xC3\xA9marrage \xE2\x82\xAC"), "d\xE9marrage \x80");
  EXPECT_EQ(codePage.Encode(""), "");
  // No byte of its own: a Japanese character, and one the code page would write as a plain "A".
  EXPECT_EQ(codePage.Encode("\xE8\xB5\xB7"), std::nullopt);
  EXPECT_EQ(codePage.Encode("\xC4\x80"), std::nullopt);
  EXPECT_EQ(codePage.Encode("\xFF"), std::nullopt) << "not UTF-8";
}

}  // namespace
}  // namespace zephyrin
