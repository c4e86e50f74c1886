#pragma once
// Finding the game's anchor from the probes' hash values alone, with no picture of the game: the
// values are a fingerprint of its screens.
//
// Each probe region that hashes to one of its values at corner (x, y) implies the anchor
// (x - offsets.left, y - offsets.top). Only anchors at which the whole game lies inside the
// snapshot (GameExtentOffsets) are candidates, and a candidate counts when regions of two
// different pictures match at the offsets it implies (one picture can match by chance, and a flat
// one everywhere). Only hash tests count: position 22's colour counts and position 11's button
// search are not part of the fingerprint.
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "recognition/region_table.h"

namespace zephyrin {

struct FingerprintMatch {
  Point anchor;                             // snapshot coordinates, top-left origin
  std::bitset<kProbedPositions> positions;  // the probes whose region matched at the anchor
  friend bool operator==(const FingerprintMatch&, const FingerprintMatch&) = default;
};

// The one counting anchor of a 24- or 32-bit snapshot. Nothing when no anchor counts, when two
// or more do (the fingerprints disagree), and for null and palette snapshots.
std::optional<FingerprintMatch> FindAnchorByFingerprint(const Bitmap& snapshot);

// A region that matched and is not of one colour: a flat picture matches wherever its colour is.
struct PatternedHit {
  Point anchor;  // the candidate anchor it implies
  size_t position = 0;
  friend bool operator==(const PatternedHit&, const PatternedHit&) = default;
};

// The same, telling apart a snapshot in which fingerprints disagree, with every patterned hit at
// a candidate anchor (in the order of the scan).
struct FingerprintAnswer {
  std::optional<FingerprintMatch> match;
  bool disagreement = false;
  std::vector<PatternedHit> patterned;
};
FingerprintAnswer SearchFingerprints(const Bitmap& snapshot);

}  // namespace zephyrin
