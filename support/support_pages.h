#pragma once
// The maker's pages and address that the library points users to.
#include <string>
#include <string_view>

namespace zephyrin::support {

inline constexpr std::string_view kFeatureRequestPage = "/request-a-feature/";
inline constexpr std::string_view kForumPage = "/forum/";

// Opens the page at `page` (a path) of our web site in the user's browser.
void OpenMakerPage(std::string_view page);

// The support mail address.
std::wstring SupportAddress();

}  // namespace zephyrin::support
