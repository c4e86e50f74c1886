#pragma once
// The game's empty board, learned from looks at its ready board: things in the sky move between
// rounds, the sky itself does not, so the per-pixel median of several different looks is the
// sky alone wherever most of the looks show it.
#include <cstddef>
#include <vector>

#include "platform/bitmap.h"

namespace zephyrin {

// Whether the empty board picture fits a look at the board: enough of the aim's sample points
// (every 14th pixel of every 14th row) show exactly its pixels. A picture of another game's sky
// fits none.
bool EmptyBoardFits(const Bitmap& board, const Bitmap& emptyBoard);

class BoardLearner {
 public:
  // At most this many looks are kept; the oldest goes first.
  static constexpr size_t kMostLooks = 9;
  // The median is taken as the empty board once new looks leave all but this fraction of its
  // pixels (1 in N) as they were, after at least kLeastLooks looks.
  static constexpr size_t kLeastLooks = 5;
  static constexpr int32_t kStableFraction = 1000;
  // A look is new when at least 1 in N of its pixels differ from the last one kept.
  static constexpr int32_t kNewLookFraction = 100;

  // A look at the ready board (24-bit, all looks the same size). False when it is no new look:
  // nothing changed since the last one kept, or its size differs.
  bool Add(const Bitmap& board);
  // The best empty board so far: the median of the looks kept (the last look while fewer than
  // three); null before the first look.
  const Bitmap& Board() const { return median_; }
  bool Stable() const { return stable_; }
  size_t Looks() const { return looks_.size(); }

 private:
  void TakeMedian();

  std::vector<Bitmap> looks_;
  Bitmap median_;
  size_t oddLooks_ = 0;  // how many looks the median was last taken over (0: none yet)
  bool stable_ = false;
};

}  // namespace zephyrin
