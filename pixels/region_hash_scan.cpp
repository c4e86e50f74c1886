/*
 * Groups the queries by width so that queries of one width share a WidthWindows, then walks the
 * picture once from top to bottom. The scaled registers are built a single time, over the union of
 * what the widths need. Each row then goes to the widths whose rows include it, and these report
 * hits to the sink.
 */
#include "pixels/region_hash_scan.h"

#include <algorithm>
#include <memory>

#include "pixels/column_scaled_registers.h"
#include "pixels/hash_register_map.h"
#include "pixels/width_windows.h"

namespace zephyrin {
namespace {

// The queries by width, their corners clipped to those whose rectangle lies inside the picture;
// queries with no value or no corner left out.
std::vector<std::unique_ptr<WidthWindows>> WindowsOf(const Bitmap& picture, std::span<const RegionHashQuery> queries) {
  std::vector<std::unique_ptr<WidthWindows>> widths;
  for (size_t index = 0; index < queries.size(); ++index) {
    const RegionHashQuery& query = queries[index];
    if (query.width <= 0 || query.height <= 0 || query.values.empty()) continue;
    // Corners are inclusive: a width of 30 in a picture of 100 ends at corner 70. A rectangle
    // larger than the picture gets a negative limit and is dropped by the next test.
    const Rect corners{std::max(query.corners.left, 0), std::max(query.corners.top, 0),
                       std::min(query.corners.right, picture.Width() - query.width),
                       std::min(query.corners.bottom, picture.Height() - query.height)};
    if (corners.left > corners.right || corners.top > corners.bottom) continue;
    auto found = std::find_if(widths.begin(), widths.end(), [&](const auto& w) { return w->Width() == query.width; });
    if (found == widths.end()) found = widths.insert(widths.end(), std::make_unique<WidthWindows>(query.width));
    (*found)->Add(index, query.height, corners);
  }
  return widths;
}

}  // namespace

void ScanRegionHashes(const Bitmap& picture, std::span<const RegionHashQuery> queries, const RegionHashSink& sink) {
  if (!picture || (picture.BitsPerPixel() != 24 && picture.BitsPerPixel() != 32)) return;
  const std::vector<std::unique_ptr<WidthWindows>> widths = WindowsOf(picture, queries);
  if (widths.empty()) return;
  // Register columns and picture rows read.
  const WidthWindows& front = *widths.front();
  Rect read{front.Left(), front.Top(), front.Right() + front.Width(), front.Bottom()};
  for (const std::unique_ptr<WidthWindows>& w : widths) {
    read = {std::min(read.left, w->Left()), std::min(read.top, w->Top()), std::max(read.right, w->Right() + w->Width()),
            std::max(read.bottom, w->Bottom())};
  }
  const RegisterShiftPowers pixelBack(-3);
  // Prepare and the registers must get the same left column and the same pixelBack, and every
  // width is prepared before its first TakeRow.
  for (const std::unique_ptr<WidthWindows>& w : widths) w->Prepare(read.left, queries, pixelBack);
  const ColumnScaledRegisters registers(picture, read.left, read.right, read.top, read.bottom, pixelBack);
  for (int32_t y = read.top; y <= read.bottom; ++y) {
    for (const std::unique_ptr<WidthWindows>& w : widths) {
      // Row(y) starts at read.left: with 10 there and a width starting at 25, its registers begin
      // 15 entries on.
      if (y >= w->Top() && y <= w->Bottom()) w->TakeRow(registers.Row(y) + (w->Left() - read.left), y, sink);
    }
  }
}

}  // namespace zephyrin
