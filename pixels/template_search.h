#pragma once
// Template search: where a small picture occurs inside a larger one.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Looks for `needle` inside the inclusive `area` of `haystack` (area coordinates are the
// haystack's, top-left origin; parts of the area outside the haystack count as black).
// Candidates are tried top row first and, within a row of candidates, left to right; the first
// whose every pixel matches wins, and its centre (x + needle width / 2, top + needle height / 2)
// is returned relative to the area's top-left corner. On 24- and 32-bit pictures two pixels
// match when blue, green and red each differ by at most `tolerance`; when either picture has a
// palette they must be equal. Nothing when the needle is larger than the area in either
// direction or either bitmap is null.
std::optional<Point> FindTemplateIn(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance);

// The same over the whole haystack.
std::optional<Point> FindTemplateInBitmap(const Bitmap& haystack, const Bitmap& needle, int tolerance);

// The centres of the needle's occurrences in the area, in the order FindTemplateIn tries them, at
// most `limit` of them; in haystack coordinates.
std::vector<Point> FindTemplateMatches(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance,
                                       size_t limit);

}  // namespace zephyrin
