#include "chrome/about_links.h"

#include <gtest/gtest.h>

#include "site/maker_site.h"

namespace zephyrin {
namespace {

TEST(AboutLinksTest, EachAreaOpensItsOwnPage) {
  const Rect website{211, 99, 345, 117};
  const Rect contact{11, 99, 176, 117};
  EXPECT_EQ(AboutLinkAt({211, 99}, website, contact), MakerPage("/"));
  EXPECT_EQ(AboutLinkAt({100, 110}, website, contact), MakerPage("/contact-support.php"));  // the e-mail text: a web page
  EXPECT_EQ(AboutLinkAt({176, 110}, website, contact), std::nullopt);  // right edge is outside
  EXPECT_EQ(AboutLinkAt({200, 50}, website, contact), std::nullopt);
}

}  // namespace
}  // namespace zephyrin
