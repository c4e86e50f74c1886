/*
 * Works out as rectangles which pixels a look may read, so that the capture can be cut to them
 * beforehand. The reads around an anchor at (0, 0) are merged once, Spread carries them to the
 * possible anchors, and WithinWindow trims the result. A new read around the anchor has to be
 * added to ComputeAnchorReachOffsets, or it can fall outside the captured part.
 */
#include "recognition/look_reach.h"

#include <algorithm>

#include "pixels/text_recog.h"
#include "recognition/aim.h"
#include "recognition/marker_learning.h"
#include "recognition/marker_search.h"
#include "recognition/region_table.h"
#include "recognition/screen_probes.h"
#include "recognition/search_phase.h"

namespace zephyrin {
namespace {

// Every point of `area` moved by every offset of `offsets`.
Rect Spread(const Rect& area, const Rect& offsets) {
  // Matching edges add up: columns 100 to 110 with offsets -5 to 20 give 95 to 130.
  return {area.left + offsets.left, area.top + offsets.top, area.right + offsets.right,
          area.bottom + offsets.bottom};
}

Rect ComputeAnchorReachOffsets() {
  // Starts from a real probe, since a zero Rect would pull the point (0, 0) into the cover.
  Rect reach = kProbeTable[0].offsets;
  for (const ProbeSpec& probe : kProbeTable) reach = Cover(reach, probe.offsets);
  reach = Cover(reach, MarkerSearchReach(kGameOverSearchOffsets));
  reach = Cover(reach, Spread(kGameOverSearchOffsets, kGameOverButtonFromMarker));
  reach = Cover(reach, ButtonEdgeSearchReach(kGameOverSearchOffsets));
  reach = Cover(reach, BoardRegion({0, 0}));
  reach = Cover(reach, kGameOverLayout.field);
  return Cover(reach, kRoundEndLayout.field);
}

}  // namespace

Rect Cover(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Rect AnchorReachOffsets() {
  static const Rect offsets = ComputeAnchorReachOffsets();
  return offsets;
}

Rect AnchorReach(const Rect& anchors) { return Spread(anchors, AnchorReachOffsets()); }

Rect AnchorReach(Point anchor) { return AnchorReach(Rect{anchor.x, anchor.y, anchor.x, anchor.y}); }

Rect LockedLookReach(Point lastMarker) {
  const Rect area = SearchRectangle(kTrackingPhase, 0, 0, lastMarker);
  // A primary or first secondary marker is the anchor itself; the second secondary family's lies
  // kSecondaryMarkerBToAnchor off it.
  const Rect anchors = Cover(area, Spread(area, {kSecondaryMarkerBToAnchor.x, kSecondaryMarkerBToAnchor.y,
                                                 kSecondaryMarkerBToAnchor.x, kSecondaryMarkerBToAnchor.y}));
  return Cover(MarkerSearchReach(area), AnchorReach(anchors));
}

Rect WithinWindow(const Rect& reach, int32_t width, int32_t height) {
  // With width 800, columns -10 to 900 become 0 to 800, and columns 900 to 950 become 900 to 800,
  // the inverted form that SnapshotHolds takes as nothing to hold.
  return {std::max(reach.left, 0), std::max(reach.top, 0), std::min(reach.right, width),
          std::min(reach.bottom, height)};
}

void SnapshotMarkerChecks(ScreenCapture& capture, WindowHandle window, const Rect& area, PixelSize windowSize) {
  // Searches the piece already captured, so that capture must come first; without a marker the
  // snapshot stays as it is.
  if (!FindFirstMarker(capture, window, area, kPrimaryMarkerIds, kPrimaryMarkerTolerance)) return;
  capture.SnapshotWindowPart(window, WithinWindow(MarkerSearchReach(area), windowSize.width, windowSize.height));
}

}  // namespace zephyrin
