#pragma once
// Every placement of a few rectangle sizes over a picture whose PixelHash equals one of a few
// values, found without hashing each placement on its own.
//
// The hash is affine over GF(2): the hash of n bytes is a constant (the hash of n zero bytes) XOR
// a linear part, and the linear part of a row segment is P(x + w) ^ S^3w P(x), P being the running
// register along the row. Scaling P(x) by S^-3x once per picture makes every segment an XOR of two
// registers times a factor of the column; scaling a width's row y by S^-3wy makes a rectangle's
// rows combine by XOR alone, kept up to date as the window slides down. The factors go into what
// each window is compared with instead. One table-driven map per register and width, an XOR and
// a compare per corner and size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// One rectangle size, the PixelHash values looked for, and the top-left corners to try.
struct RegionHashQuery {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> values;
  Rect corners;  // inclusive; corners whose rectangle would leave the picture are not tried
};

struct RegionHashHit {
  size_t query = 0;  // index into the queries
  size_t value = 0;  // index into that query's values
  Point corner;      // the rectangle's top-left corner, top-left coordinates
};
using RegionHashSink = std::function<void(const RegionHashHit&)>;

// Reports every corner of every query whose rectangle's PixelHash is one of the query's values
// (32-bit pixels hash their blue, green and red bytes), as the scan down the picture reaches the
// rectangle's bottom row. Null and palette pictures, and queries with no corner inside, give none.
void ScanRegionHashes(const Bitmap& picture, std::span<const RegionHashQuery> queries, const RegionHashSink& sink);

}  // namespace zephyrin
