/*
 * Fills a signature by testing each probed position's rectangle against its known picture hashes.
 * Two positions get a second chance when the hash differs: one by counting colours, the other by
 * searching for a button drawn elsewhere. That search rewrites the caller's rectangle, so regions
 * is output as well as input and must be placed for the same anchor beforehand.
 */
#include "recognition/screen_probes.h"

#include "recognition/marker_search.h"

namespace zephyrin {
namespace {

// The region is hashed once and compared with each of the position's values.
bool HashMatches(const ScreenCapture& capture, WindowHandle window, const Rect& region,
                 const ProbeSpec& probe) {
  const uint32_t hash = capture.RegionHash(window, region);
  // The bound matters: probes with one value hold a 0 in the second slot, which must not count as
  // a match.
  for (size_t i = 0; i < probe.hashCount; ++i) {
    if (hash == probe.hashes[i]) return true;
  }
  return false;
}

bool ShowsIndicatorColour(const ScreenCapture& capture, WindowHandle window, const Rect& region) {
  // Exact colours, each counted alone; a count equal to the minimum is not enough.
  return capture.CountColour(window, kIndicatorRed, region, 0) > kIndicatorColourMinimum ||
         capture.CountColour(window, kIndicatorBlack, region, 0) > kIndicatorColourMinimum;
}

// The game-over button can be drawn away from its place; a search for its left edge finds it.
bool FindsGameOverButton(const ScreenCapture& capture, WindowHandle window, Point anchor, Rect& region) {
  region = OffsetRect(kGameOverSearchOffsets, anchor);
  Point marker;
  // marker is also written when the checks fail, so it is used only after a true result.
  if (!FindPrimaryMarker(capture, window, region, marker)) return false;
  region = OffsetRect(kGameOverButtonFromMarker, marker);
  return true;
}

bool Probe(const ScreenCapture& capture, WindowHandle window, Point anchor, Regions& regions, size_t position) {
  Rect& region = regions[position];
  if (HashMatches(capture, window, region, kProbeTable[position])) return true;
  switch (position) {
    case position::kColourIndicator:
      return ShowsIndicatorColour(capture, window, region);
    case position::kPlayAgain:
      return FindsGameOverButton(capture, window, anchor, region);
    default:
      return false;
  }
}

}  // namespace

void RunProbes(const ScreenCapture& capture, WindowHandle window, Point anchor, Regions& regions,
               ScreenSignature& signature) {
  // Grows a short signature but leaves a longer one alone; positions outside kProbeOrder keep the
  // values they had.
  if (signature.size() < kSignatureLength) signature.resize(kSignatureLength, kNotSeen);
  for (const size_t position : kProbeOrder) {
    signature[position] = Probe(capture, window, anchor, regions, position) ? kSeen : kNotSeen;
  }
}

}  // namespace zephyrin
