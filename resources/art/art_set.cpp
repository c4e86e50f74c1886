/*
 * Converts art sets to names and back; matching is exact, so "Alt" gives nothing.
 */
#include "resources/art/art_set.h"

namespace zephyrin {

std::optional<ArtSet> ParseArtSet(std::string_view name) {
  if (name == "builtin") return ArtSet::kBuiltin;
  if (name == "alt") return ArtSet::kAlt;
  return std::nullopt;
}

std::string_view ArtSetName(ArtSet set) { return set == ArtSet::kAlt ? "alt" : "builtin"; }

}  // namespace zephyrin
