#pragma once
// The reference game's art sets. The built-in set is the one the program's own recognition
// pictures are cut from; the alternative set draws every recognition picture differently (same
// sizes, same places, same rules), as a game whose pictures the program has never seen.
#include <optional>
#include <string_view>

namespace zephyrin {

enum class ArtSet { kBuiltin, kAlt };

// "builtin" or "alt"; nothing for any other name.
std::optional<ArtSet> ParseArtSet(std::string_view name);
std::string_view ArtSetName(ArtSet set);

}  // namespace zephyrin
