#include "recognition/fingerprint_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "pixels/region_hash_scan.h"
#include "recognition/game_extent.h"
#include "recognition/probe_pictures.h"

namespace zephyrin {
namespace {

bool HasValue(const ProbeSpec& probe, uint32_t value) {
  return std::find(probe.hashes.begin(), probe.hashes.begin() + probe.hashCount, value) !=
         probe.hashes.begin() + probe.hashCount;
}

int32_t WidthOf(const Rect& r) { return r.right - r.left + 1; }
int32_t HeightOf(const Rect& r) { return r.bottom - r.top + 1; }

// The probes grouped by region size: one scan query each, with every corner that implies a
// candidate anchor for one of its probes.
struct ProbeQueries {
  std::vector<RegionHashQuery> queries;
  std::vector<std::vector<size_t>> positions;  // per query
};

ProbeQueries QueriesFor(const Rect& anchors) {
  ProbeQueries out;
  for (size_t position = 0; position < kProbedPositions; ++position) {
    const ProbeSpec& probe = kProbeTable[position];
    const Rect& o = probe.offsets;
    const Rect corners{anchors.left + o.left, anchors.top + o.top, anchors.right + o.left, anchors.bottom + o.top};
    auto query = std::find_if(out.queries.begin(), out.queries.end(), [&](const RegionHashQuery& q) {
      return q.width == WidthOf(o) && q.height == HeightOf(o);
    });
    if (query == out.queries.end()) {
      out.queries.push_back({WidthOf(o), HeightOf(o), {}, corners});
      out.positions.emplace_back();
      query = std::prev(out.queries.end());
    }
    Rect& c = query->corners;
    c = {std::min(c.left, corners.left), std::min(c.top, corners.top), std::max(c.right, corners.right),
         std::max(c.bottom, corners.bottom)};
    for (size_t i = 0; i < probe.hashCount; ++i) {
      if (std::find(query->values.begin(), query->values.end(), probe.hashes[i]) == query->values.end()) {
        query->values.push_back(probe.hashes[i]);
      }
    }
    out.positions[static_cast<size_t>(query - out.queries.begin())].push_back(position);
  }
  return out;
}

// The probes matched at candidate anchors, as (anchor, position) pairs: few on any real picture.
class AnchorVotes {
 public:
  explicit AnchorVotes(const Rect& anchors) : anchors_(anchors) {}

  void Add(Point anchor, size_t position) {
    if (anchor.x < anchors_.left || anchor.x > anchors_.right || anchor.y < anchors_.top ||
        anchor.y > anchors_.bottom) {
      return;
    }
    const uint64_t index = uint64_t(anchor.y - anchors_.top) * uint64_t(WidthOf(anchors_)) + uint64_t(anchor.x - anchors_.left);
    votes_.push_back(index << 8 | position);
  }

  std::optional<FingerprintMatch> OnlyCountingAnchor() {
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
      if (std::popcount(pictures) < 2) continue;
      if (found) return std::nullopt;
      const uint64_t width = static_cast<uint64_t>(WidthOf(anchors_));
      found = FingerprintMatch{{anchors_.left + static_cast<int32_t>(index % width),
                                anchors_.top + static_cast<int32_t>(index / width)},
                               positions};
    }
    return found;
  }

 private:
  const Rect anchors_;
  std::vector<uint64_t> votes_;
};

}  // namespace

std::optional<FingerprintMatch> FindAnchorByFingerprint(const Bitmap& snapshot) {
  if (!snapshot || (snapshot.BitsPerPixel() != 24 && snapshot.BitsPerPixel() != 32)) return std::nullopt;
  const Rect extent = GameExtentOffsets();
  const Rect anchors{-extent.left, -extent.top, snapshot.Width() - 1 - extent.right,
                     snapshot.Height() - 1 - extent.bottom};
  if (anchors.left > anchors.right || anchors.top > anchors.bottom) return std::nullopt;
  const ProbeQueries probes = QueriesFor(anchors);
  AnchorVotes votes(anchors);
  ScanRegionHashes(snapshot, probes.queries, [&](const RegionHashHit& hit) {
    const uint32_t value = probes.queries[hit.query].values[hit.value];
    for (const size_t position : probes.positions[hit.query]) {
      const ProbeSpec& probe = kProbeTable[position];
      if (HasValue(probe, value)) {
        votes.Add({hit.corner.x - probe.offsets.left, hit.corner.y - probe.offsets.top}, position);
      }
    }
  });
  return votes.OnlyCountingAnchor();
}

}  // namespace zephyrin
