#include "chrome/about_links.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

TEST(AboutLinksTest, EachAreaOpensItsOwnPage) {
  const Rect website{211, 99, 345, 117};
  const Rect contact{11, 99, 176, 117};
  EXPECT_EQ(AboutLinkAt({211, 99}, website, contact), kMakerHomePage);
  EXPECT_EQ(AboutLinkAt({100, 110}, website, contact), kContactPage);  // the e-mail text: a web page
  EXPECT_EQ(AboutLinkAt({176, 110}, website, contact), std::nullopt);  // right edge is outside
  EXPECT_EQ(AboutLinkAt({200, 50}, website, contact), std::nullopt);
  EXPECT_EQ(kContactPage.substr(0, 8), "https://");
}

}  // namespace
}  // namespace zephyrin
