/*
 * Finds the anchor by hashing regions of a snapshot and letting each match vote for the anchor it
 * implies. The probe table is folded into one scan query per region size, the scan reports hits,
 * and each hit is turned back into the probes it can stand for. AnchorVotes drops anchors outside
 * the candidates and decides at the end, while non-flat hits are also listed separately.
 */
#include "recognition/fingerprint_search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pixels/flat_region.h"
#include "pixels/region_hash_scan.h"
#include "recognition/anchor_votes.h"
#include "recognition/game_extent.h"

namespace zephyrin {
namespace {

// Only the first hashCount entries are compared; anything after them in the array is ignored.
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
    // Right and bottom also take the region's left and top, because these are positions of its
    // top-left corner: anchors 10 to 139 with offset 5 give corners 15 to 144.
    const Rect corners{anchors.left + o.left, anchors.top + o.top, anchors.right + o.left, anchors.bottom + o.top};
    auto query = std::find_if(out.queries.begin(), out.queries.end(), [&](const RegionHashQuery& q) {
      return q.width == WidthOf(o) && q.height == HeightOf(o);
    });
    if (query == out.queries.end()) {
      out.queries.push_back({WidthOf(o), HeightOf(o), {}, corners});
      out.positions.emplace_back();
      // The push may reallocate, and the old iterator was the end one, so it must be taken again.
      query = std::prev(out.queries.end());
    }
    Rect& c = query->corners;
    // The union may cover corners that suit only some probes of this size, so hits need the
    // candidate test later.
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

}  // namespace

std::optional<FingerprintMatch> FindAnchorByFingerprint(const Bitmap& snapshot) {
  return SearchFingerprints(snapshot).match;
}

FingerprintAnswer SearchFingerprints(const Bitmap& snapshot) {
  if (!snapshot || (snapshot.BitsPerPixel() != 24 && snapshot.BitsPerPixel() != 32)) return {};
  const Rect extent = GameExtentOffsets();
  // The anchors at which the whole game lies inside the snapshot.
  const Rect anchors{-extent.left, -extent.top, snapshot.Width() - 1 - extent.right,
                     snapshot.Height() - 1 - extent.bottom};
  if (anchors.left > anchors.right || anchors.top > anchors.bottom) return {};
  const ProbeQueries probes = QueriesFor(anchors);
  AnchorVotes votes(anchors);
  FingerprintAnswer answer;
  ScanRegionHashes(snapshot, probes.queries, [&](const RegionHashHit& hit) {
    const RegionHashQuery& query = probes.queries[hit.query];
    const uint32_t value = query.values[hit.value];
    const Rect region{hit.corner.x, hit.corner.y, hit.corner.x + query.width - 1, hit.corner.y + query.height - 1};
    std::optional<bool> flat;  // looked at once, for the first position at a candidate
    for (const size_t position : probes.positions[hit.query]) {
      const ProbeSpec& probe = kProbeTable[position];
      // Probes of one size share their query's values, so this one may belong to another probe.
      if (!HasValue(probe, value)) continue;
      const Point anchor{hit.corner.x - probe.offsets.left, hit.corner.y - probe.offsets.top};
      if (!votes.Add(anchor, position)) continue;
      // Flat regions still vote; they are only kept out of the patterned list.
      if (!flat) flat = IsFlatRegion(snapshot, region);
      if (!*flat) answer.patterned.push_back({anchor, position});
    }
  });
  // This call comes first because Disagreed reports what it found.
  answer.match = votes.OnlyCountingAnchor();
  answer.disagreement = votes.Disagreed();
  return answer;
}

}  // namespace zephyrin
