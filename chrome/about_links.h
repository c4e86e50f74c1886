#pragma once
// The About box's two links: what they show and which page a click opens.
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace zephyrin {

// The page a click at `point` opens: our home page from the web site's area first, then from the
// contact area, which shows the support mail address, the contact form rather than a mail program
// (right and bottom exclusive, same coordinates as the point). Nothing outside both.
std::optional<std::string> AboutLinkAt(Point point, const Rect& websiteArea, const Rect& contactArea);

}  // namespace zephyrin
