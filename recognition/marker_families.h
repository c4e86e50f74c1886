#pragma once
// The game's marker pictures as learned: for each family the distinct looks its place showed,
// and the ids they stand for.
//
// A family's ids go to its looks in an order of the looks' own (by their pictures' bytes), not in
// the order the screens came in, so the same looks give the same pictures whatever that order.
// A look already learned is not learned again, and no look is ever dropped: once a family's ids
// are all taken a further look is passed over. The small letters keep 168 for a grey look, and
// give 167 and 173 to coloured ones.
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "platform/bitmap.h"
#include "recognition/marker_learning.h"

namespace zephyrin {

class MarkerFamilies {
 public:
  // A picture not learned here stands for `id` (kept from an earlier run): no look takes the id.
  void Hold(int id) { held_.insert(id); }
  // Takes the sample as a look of its family; false when it holds it already or has no id for it.
  bool Add(const MarkerSample& sample);
  // Every learned picture, by id.
  std::vector<LearnedPicture> Pictures() const;

 private:
  struct Look {
    MarkerFamily family;
    bool grey;
    std::vector<uint8_t> bytes;  // the sample's pixels, rows top first
    Bitmap sample;
    friend bool operator<(const Look& a, const Look& b) {
      return std::tie(a.family, a.grey, a.bytes) < std::tie(b.family, b.grey, b.bytes);
    }
  };
  // The ids free for looks of the family, grey or not, in search order.
  std::vector<int> FreeIds(MarkerFamily family, bool grey) const;
  size_t LooksOf(MarkerFamily family, bool grey) const;

  std::set<Look> looks_;
  std::set<int> held_;
};

}  // namespace zephyrin
