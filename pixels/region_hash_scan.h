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
#include <memory>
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

// A scan of a 24- or 32-bit picture (32-bit pixels hash their blue, green and red bytes), done a
// band of picture rows at a time. A hit is reported once the rectangle's bottom row is scanned.
// Null and palette pictures, and queries with no corner inside, give no hits. The picture must
// outlive the scan and stay unchanged.
class RegionHashScan {
 public:
  RegionHashScan(const Bitmap& picture, std::span<const RegionHashQuery> queries);
  RegionHashScan(const RegionHashScan&) = delete;
  RegionHashScan& operator=(const RegionHashScan&) = delete;
  ~RegionHashScan();

  // Scans up to `rows` more picture rows; false once every row is scanned.
  bool Advance(int32_t rows, const RegionHashSink& sink);
  bool Done() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole scan at once.
void ScanRegionHashes(const Bitmap& picture, std::span<const RegionHashQuery> queries, const RegionHashSink& sink);

}  // namespace zephyrin
