#pragma once
// The pages and addresses of our web site. A site is a scheme and a host, with an optional port and
// no trailing slash ("https://www.example.org"); the program's own is set at build time.
#include <string>
#include <string_view>

namespace zephyrin {

inline constexpr std::string_view kHomePagePath = "/";
inline constexpr std::string_view kContactPagePath = "/contact-support.php";

// The page at `path` (which begins with "/") of `site`.
std::string SitePage(std::string_view site, std::string_view path);
// The site as shown to people: without its scheme.
std::string SiteText(std::string_view site);
// The support mail address at the site's host (without a port).
std::string SupportMailAddress(std::string_view site);

// The same for the site this program was built for.
std::string MakerPage(std::string_view path);
std::string MakerSiteText();
std::string MakerSupportMailAddress();

// The page at `path` of the game's site, the one this program was built for.
std::string GamePage(std::string_view path);

}  // namespace zephyrin
