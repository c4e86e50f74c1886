/*
 * Merges the board placed at anchor (0, 0), the displaced button's search area and each row of the
 * probe table into one inclusive rectangle, recomputed on each call.
 */
#include "recognition/game_extent.h"

#include <algorithm>

#include "recognition/aim.h"
#include "recognition/region_table.h"
#include "recognition/screen_probes.h"

namespace zephyrin {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Rect GameExtentOffsets() {
  Rect extent = Union(BoardRegion(Point{0, 0}), kGameOverSearchOffsets);
  for (const ProbeSpec& probe : kProbeTable) extent = Union(extent, probe.offsets);
  return extent;
}

}  // namespace zephyrin
