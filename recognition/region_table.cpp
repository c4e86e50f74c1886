/*
 * Shifts fixed offsets by one anchor to get window rectangles, so a layout holds only for that
 * anchor.
 */
#include "recognition/region_table.h"

namespace zephyrin {
namespace {

constexpr Rect kParkOffsets{57, -31, 172, -21};
constexpr Rect kConfirmOffsets{-214, -105, -12, -62};

}  // namespace

RegionLayout ComputeRegions(Point anchor) {
  RegionLayout layout;
  // The loop stops at kProbedPositions; the entries after it keep this value.
  layout.regions.fill(kUnplacedRegion);
  for (size_t position = 0; position < kProbedPositions; ++position) {
    layout.regions[position] = OffsetRect(kProbeTable[position].offsets, anchor);
  }
  layout.park = OffsetRect(kParkOffsets, anchor);
  layout.confirm = OffsetRect(kConfirmOffsets, anchor);
  return layout;
}

}  // namespace zephyrin
