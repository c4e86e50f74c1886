/*
 * Checks what is derived from a site address. A page address is the site plus the page's path, and
 * the text to show is the site without its scheme. The mail address drops the port as well, so
 * 8123 appears in the text only.
 */
#include "site/maker_site.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

TEST(MakerSite, AddressesFollowFromTheSite) {
  struct Case {
    std::string_view site;
    std::string contact;
    std::string text;
    std::string mail;
  };
  for (const Case& c : {
           Case{"https://www.example.org", "https://www.example.org/contact-support.php", "www.example.org",
                "support@www.example.org"},
           Case{"http://127.0.0.1:8123", "http://127.0.0.1:8123/contact-support.php", "127.0.0.1:8123",
                "support@127.0.0.1"},
       }) {
    EXPECT_EQ(SitePage(c.site, kContactPagePath), c.contact) << c.site;
    EXPECT_EQ(SitePage(c.site, kHomePagePath), std::string(c.site) + "/") << c.site;
    EXPECT_EQ(SiteText(c.site), c.text) << c.site;
    EXPECT_EQ(SupportMailAddress(c.site), c.mail) << c.site;
  }
}

}  // namespace
}  // namespace zephyrin
