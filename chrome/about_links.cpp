#include "chrome/about_links.h"

namespace zephyrin {

namespace {

bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

std::optional<std::string_view> AboutLinkAt(Point point, const Rect& websiteArea, const Rect& contactArea) {
  if (Contains(websiteArea, point)) return kMakerHomePage;
  if (Contains(contactArea, point)) return kContactPage;
  return std::nullopt;
}

}  // namespace zephyrin
