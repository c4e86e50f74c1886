#include "platform/win32/http_download.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win32/win32_shell.h"

namespace zephyrin {
namespace {

// The test script serves these on 127.0.0.1 (e2e/test_http_server.py) and passes the ports.
std::string ServerAddress(const char* variable) {
  const char* port = std::getenv(variable);
  return port && *port ? std::string("127.0.0.1:") + port : std::string();
}

class Download : public ::testing::Test {
 protected:
  void SetUp() override {
    http_ = ServerAddress("ZEPHYRIN_TEST_HTTP_PORT");
    https_ = ServerAddress("ZEPHYRIN_TEST_HTTPS_PORT");
    trustedHttps_ = ServerAddress("ZEPHYRIN_TEST_TRUSTED_HTTPS_PORT");
    if (http_.empty()) GTEST_SKIP() << "no test server (run through CTest)";
    // The script makes both HTTPS sides whenever it serves HTTP: a missing one is a broken set-up.
    ASSERT_FALSE(https_.empty()) << "no HTTPS server with an untrusted certificate";
    ASSERT_FALSE(trustedHttps_.empty()) << "no HTTPS server with a trusted certificate";
  }
  std::string Http(const std::string& path) const { return "http://" + http_ + path; }

  std::string http_;
  std::string https_;
  std::string trustedHttps_;  // its authority is made trusted in the test's Wine prefix
};

// The body the server sends for /bytes/N: byte i is i * 7 mod 256, NUL bytes included.
std::string Pattern(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 7 % 256);
  return body;
}

TEST_F(Download, ReturnsTheWholeBodyUpToTheCap) {
  Win32Shell shell;
  EXPECT_EQ(shell.Download(Http("/bytes/5000"), 5000), Pattern(5000));
  EXPECT_EQ(shell.Download(Http("/bytes/0"), 5000), std::string());
  EXPECT_EQ(shell.Download(Http("/bytes/1048576"), 20000), Pattern(kMaxDownloadBytes));
  EXPECT_EQ(shell.Download("http://localhost:" + http_.substr(http_.find(':') + 1) + "/bytes/10", 5000),
            Pattern(10));
}

TEST_F(Download, FailsOnEveryKindOfBadAnswer) {
  Win32Shell shell;
  const std::string refused = "http://127.0.0.1:9/bytes/10";  // discard port: nothing listens
  for (const std::string& url : {Http("/missing"), Http("/redirect"), Http("/bytes/1048577"),
                                 Http("/unsized/1048577"), Http("/drop"), refused}) {
    EXPECT_EQ(shell.Download(url, 5000), std::nullopt) << url;
  }
  EXPECT_EQ(shell.Download(Http("/unsized/300"), 5000), Pattern(300));
}

TEST_F(Download, GivesUpWhenTheServerIsTooSlow) {
  Win32Shell shell;
  // No answer at all, then an answer whose body trickles in a byte at a time: each single read
  // is quick, only the bound on the whole exchange stops it.
  EXPECT_EQ(shell.Download(Http("/silent"), 1000), std::nullopt);
  EXPECT_EQ(shell.Download(Http("/trickle"), 1000), std::nullopt);
  EXPECT_EQ(shell.Download(Http("/bytes/10"), 0), std::nullopt);
}

TEST_F(Download, FetchesOverHttpsFromATrustedServerOnly) {
  Win32Shell shell;
  // The trusted certificate names localhost (Wine matches a server name against DNS names only).
  const std::string trusted = "https://localhost:" + trustedHttps_.substr(trustedHttps_.find(':') + 1);
  EXPECT_EQ(shell.Download(trusted + "/bytes/5000", 5000), Pattern(5000));
  EXPECT_EQ(shell.Download(trusted + "/missing", 5000), std::nullopt);
  EXPECT_EQ(shell.Download("https://" + https_ + "/bytes/10", 5000), std::nullopt);
  // The same server under a name its certificate does not give.
  EXPECT_EQ(shell.Download("https://" + trustedHttps_ + "/bytes/10", 5000), std::nullopt);
}

TEST_F(Download, RefusesOtherSchemes) {
  Win32Shell shell;
  for (const char* url : {"ftp://127.0.0.1/x", "file:///C:/windows/win.ini", "127.0.0.1/x", "", "https://"}) {
    EXPECT_EQ(shell.Download(url, 1000), std::nullopt) << url;
  }
}

}  // namespace
}  // namespace zephyrin
