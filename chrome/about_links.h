#pragma once
// The About box's two links: what they show and which page a click opens.
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace zephyrin {

inline constexpr std::string_view kMakerHomePage = "https://zephyrin.example/";
inline constexpr std::string_view kMakerSiteText = "zephyrin.example";
inline constexpr std::string_view kSupportAddress = "support@zephyrin.example";
// The support address is shown, but a click opens the contact form rather than a mail program.
inline constexpr std::string_view kContactPage = "https://zephyrin.example/contact-support.php";

// The page a click at `point` opens: the web site's area first, then the contact area (right
// and bottom exclusive, same coordinates as the point). Nothing outside both.
std::optional<std::string_view> AboutLinkAt(Point point, const Rect& websiteArea, const Rect& contactArea);

}  // namespace zephyrin
