/*
 * Builds page addresses, display text and a support mail address by plain string work on a site's
 * base address; the overloads without a site apply it to kWebSite or kGameSite.
 */
#include "site/maker_site.h"

#include "site/game_site.h"
#include "site/web_site.h"

namespace zephyrin {
namespace {

constexpr std::string_view kSchemeEnd = "://";

}  // namespace

// Joins the two as they are: no slash is added or removed between them.
std::string SitePage(std::string_view site, std::string_view path) { return std::string(site).append(path); }

std::string SiteText(std::string_view site) {
  const size_t schemeEnd = site.find(kSchemeEnd);
  return std::string(schemeEnd == std::string_view::npos ? site : site.substr(schemeEnd + kSchemeEnd.size()));
}

std::string SupportMailAddress(std::string_view site) {
  const std::string host = SiteText(site);
  return "support@" + host.substr(0, host.find(':'));
}

std::string MakerPage(std::string_view path) { return SitePage(kWebSite, path); }
std::string MakerSiteText() { return SiteText(kWebSite); }
std::string MakerSupportMailAddress() { return SupportMailAddress(kWebSite); }

std::string GamePage(std::string_view path) { return SitePage(kGameSite, path); }

}  // namespace zephyrin
