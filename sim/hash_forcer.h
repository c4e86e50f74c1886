#pragma once
// Steers the PixelHash of a picture's region to a chosen value by flipping the least significant
// bit of some of its channel bytes: a change of one level in a colour channel, which no eye sees.
//
// The bytes to flip are found by Gaussian elimination over GF(2) (see hash_effects.h) and kept by
// the region's place, its content and the target, so a screen drawn again costs one hash of the
// region and the flips.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// Which pixels' bytes may be flipped: never (an exact test reads them), preferably, or only
// when the preferred ones do not reach the target.
enum class FlipUse { kNever, kPreferred, kFallback };
using FlipPolicy = std::function<FlipUse(int32_t x, int32_t y)>;

class HashForcer {
 public:
  // Makes the inclusive `region` (picture coordinates, top-left origin) of the 24-bit `picture`
  // hash to `target`. The policy is asked about picture coordinates. False, with nothing
  // changed, when the region is not wholly inside the picture or the allowed bytes cannot
  // reach the target.
  bool Force(Bitmap& picture, const Rect& region, uint32_t target, const FlipPolicy& policy);

  size_t CachedPlans() const { return plans_.size(); }

 private:
  using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t, uint64_t>;
  // Byte indices, in the region's hash order, whose low bit is flipped.
  using Plan = std::vector<uint32_t>;

  static bool Solve(uint32_t delta, const std::vector<FlipUse>& uses, Plan& plan);

  std::map<Key, Plan> plans_;
};

}  // namespace zephyrin
