/*
 * Turns a point in the About box into the page to open.
 */
#include "chrome/about_links.h"

#include "site/maker_site.h"

namespace zephyrin {

namespace {

// Half-open test: the right and bottom edges lie outside, so an empty rectangle contains nothing.
bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

std::optional<std::string> AboutLinkAt(Point point, const Rect& websiteArea, const Rect& contactArea) {
  if (Contains(websiteArea, point)) return MakerPage(kHomePagePath);
  if (Contains(contactArea, point)) return MakerPage(kContactPagePath);
  return std::nullopt;
}

}  // namespace zephyrin
