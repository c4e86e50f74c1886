#pragma once
// The probe positions matched at candidate anchors, and the one anchor where regions of two
// different pictures matched, if there is exactly one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "recognition/fingerprint_search.h"

namespace zephyrin {

class AnchorVotes {
 public:
  // The candidate anchors, inclusive.
  explicit AnchorVotes(const Rect& candidates) : candidates_(candidates) {}

  // A match of `position` implying `anchor`; ignored (false) for an anchor that is no candidate.
  bool Add(Point anchor, size_t position);

  // The only anchor with two different pictures, and every position matched there; nothing when
  // no anchor has two, or more than one has.
  std::optional<FingerprintMatch> OnlyCountingAnchor();
  // After OnlyCountingAnchor: whether more than one anchor counted.
  bool Disagreed() const { return disagreed_; }

 private:
  const Rect candidates_;
  std::vector<uint64_t> votes_;  // candidate index << 8 | position: few on any real picture
  bool disagreed_ = false;
};

}  // namespace zephyrin
