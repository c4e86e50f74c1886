/*
 * Checks the UTF-8 and UTF-16 conversions, the path of the running module, and which URLs and
 * hosts the address checks accept, the latter from tables that print the input of a failing row.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/module_path.h"
#include "platform/win32/web_address.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {
namespace {

TEST(WideText, RoundTripsAnyUnicodeText) {
  const std::string utf8 = "Z\xc3\xb6ve \xe2\x82\xac \xf0\x9f\x8e\x88";  // o-umlaut, euro sign, balloon
  const std::wstring wide = WideFromUtf8(utf8);
  // The balloon lies beyond U+FFFF, so it takes four bytes in UTF-8 and a surrogate pair in
  // UTF-16.
  EXPECT_EQ(wide, std::wstring(L"Z\u00f6ve \u20ac \U0001F388"));
  EXPECT_EQ(Utf8FromWide(wide), utf8);
  EXPECT_EQ(WideFromUtf8(""), L"");
  // The byte 0xFF never occurs in UTF-8; it must become one U+FFFD without losing the text before
  // it.
  EXPECT_EQ(WideFromUtf8("a\xff"), std::wstring(L"a\uFFFD"));
}

TEST(ModulePath, IsTheRunningExecutable) {
  const std::string path = ModulePath();
  // The expected ending is 16 characters long. With a shorter path the subtraction below would
  // wrap and substr would throw, so this check stops the test first.
  ASSERT_GT(path.size(), 16u);
  EXPECT_EQ(path.substr(path.size() - 16), "\\win32_tests.exe");
  EXPECT_NE(GetFileAttributesW(WideFromUtf8(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool accepted;
  };
  // The scheme may be in either case, but a host must follow it, and a space or line break
  // anywhere refuses the address.
  for (const Case& c :
       {Case{"https://www.example.com/games/balloonbounce?tab=1", true}, Case{"HTTP://example.com", true},
        Case{"http://", false}, Case{"https:///path", false}, Case{"C:\\Windows\\notepad.exe", false},
        Case{"file:///C:/x.exe", false}, Case{"mailto:a@b.c", false}, Case{"https://a.com/x y", false},
        Case{"https://a.com/\nx", false}, Case{"", false}}) {
    EXPECT_EQ(IsWebAddress(c.url), c.accepted) << c.url;
  }
}

TEST(WebAddress, RecognisesLoopbackHostsOnly) {
  struct Case {
    const char* host;
    bool loopback;
  };
  // All of 127.x.x.x counts, but only as four plain decimal parts: a missing or empty part, a
  // leading zero, hex or 256 is refused, as is a longer name that merely begins like a loopback
  // host.
  for (const Case& c :
       {Case{"localhost", true}, Case{"LocalHost", true}, Case{"127.0.0.1", true}, Case{"127.255.3.9", true},
        Case{"::1", true}, Case{"[::1]", true}, Case{"127.0.0.1.example.com", false},
        Case{"localhost.example.com", false}, Case{"128.0.0.1", false}, Case{"127.0.0", false},
        Case{"127.0.0.256", false}, Case{"127.00.0.1", false}, Case{"127..0.1", false},
        Case{"0x7f.0.0.1", false}, Case{"example.com", false}, Case{"", false}}) {
    EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
  }
}

}  // namespace
}  // namespace zephyrin
