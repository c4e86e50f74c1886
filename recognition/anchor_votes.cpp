/*
 * Finds the one anchor that probes of at least two different pictures agree on. Add packs each
 * vote within the candidate rectangle into an integer. OnlyCountingAnchor sorts these, so votes
 * for one anchor lie together, and counts each group's pictures.
 */
#include "recognition/anchor_votes.h"

#include <algorithm>
#include <bit>

#include "recognition/probe_pictures.h"

namespace zephyrin {
namespace {

uint64_t WidthOf(const Rect& r) { return static_cast<uint64_t>(r.right - r.left) + 1; }

}  // namespace

bool AnchorVotes::Add(Point anchor, size_t position) {
  if (anchor.x < candidates_.left || anchor.x > candidates_.right || anchor.y < candidates_.top ||
      anchor.y > candidates_.bottom) {
    return false;
  }
  // Row by row: with candidates from (10, 5) and width 10, anchor (12, 7) gives 2 * 10 + 2 = 22.
  const uint64_t index = static_cast<uint64_t>(anchor.y - candidates_.top) * WidthOf(candidates_) +
                         static_cast<uint64_t>(anchor.x - candidates_.left);
  // The low byte holds the position, which must stay below 256.
  votes_.push_back(index << 8 | position);
  return true;
}

std::optional<FingerprintMatch> AnchorVotes::OnlyCountingAnchor() {
  std::sort(votes_.begin(), votes_.end());
  std::optional<FingerprintMatch> found;
  for (size_t i = 0; i < votes_.size();) {
    const uint64_t index = votes_[i] >> 8;
    std::bitset<kProbedPositions> positions;
    uint32_t pictures = 0;
    for (; i < votes_.size() && votes_[i] >> 8 == index; ++i) {
      const size_t position = votes_[i] & 0xFF;
      positions.set(position);
      pictures |= uint32_t{1} << PictureOf(position);
    }
    // Several positions of one picture share a bit and count once.
    if (std::popcount(pictures) < 2) continue;
    // A second counting anchor makes the answer ambiguous, so neither is returned.
    if (found) {
      disagreed_ = true;
      return std::nullopt;
    }
    found = FingerprintMatch{{candidates_.left + static_cast<int32_t>(index % WidthOf(candidates_)),
                              candidates_.top + static_cast<int32_t>(index / WidthOf(candidates_))},
                             positions};
  }
  return found;
}

}  // namespace zephyrin
