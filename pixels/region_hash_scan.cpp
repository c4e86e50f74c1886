#include "pixels/region_hash_scan.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "pixels/column_scaled_registers.h"
#include "pixels/hash_register_map.h"
#include "pixels/pixel_hash.h"
#include "pixels/register_row_map.h"

namespace zephyrin {
namespace {

// Four registers at a time at any optimisation level, for the XORs and compares of whole rows.
constexpr size_t kLanes = 4;
using Lanes = uint32_t __attribute__((vector_size(4 * kLanes)));

Lanes Load(const uint32_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store(uint32_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
bool Any(Lanes v) {
  uint32_t any = 0;
  for (size_t i = 0; i < kLanes; ++i) any |= v[i];
  return any != 0;
}

std::unique_ptr<uint32_t[]> Uninitialised(size_t count) { return std::make_unique_for_overwrite<uint32_t[]>(count); }

struct QueryState {
  size_t index = 0;
  int32_t height = 0;
  Rect corners;
  size_t count = 0;  // corner columns
  // Per value, what the window sums are compared with along k = (x - the first register column) +
  // width (y + 1 - the group's top) at row y: S^-3k of the value with the hash of as many zero
  // bytes taken out; entry 0 is for the first corner of the first compared row.
  std::vector<std::unique_ptr<uint32_t[]>> goals;
  std::vector<uint32_t> sums;  // per corner column: XOR of the window's scaled segments
};

// The queries of one width, which share their row segments. Row y's segments are scaled by
// S^-3w(y - top), so that a window's rows combine by XOR alone.
struct WidthGroup {
  int32_t width = 0;
  int32_t left = 0;  // corner columns
  int32_t right = 0;
  int32_t top = 0;  // picture rows read
  int32_t bottom = 0;
  int32_t ringRows = 0;
  std::vector<QueryState> queries;

  SlicedRegisterMap back;              // S^-3w
  HashRegisterMap::Columns rowImages;  // S^-3w(y - top) at the current row y
  RegisterRowMap rowScale;
  std::unique_ptr<uint32_t[]> scaled;  // the current row's registers, scaled
  std::unique_ptr<uint32_t[]> ring;    // the scaled segments of the last ringRows rows
  std::vector<uint32_t> zeros;         // a row of nothing to drop

  size_t Span() const { return static_cast<size_t>(right - left) + 1; }
  uint32_t* RingRow(int32_t y) const { return ring.get() + static_cast<size_t>(y % ringRows) * Span(); }
};

void ReportHits(const QueryState& query, const uint32_t* sums, int32_t cornerRow, size_t along,
                const RegionHashSink& sink) {
  for (size_t value = 0; value < query.goals.size(); ++value) {
    const uint32_t* goal = query.goals[value].get() + along;
    for (size_t i = 0; i < query.count; ++i) {
      if (sums[i] == goal[i]) sink({query.index, value, {query.corners.left + static_cast<int32_t>(i), cornerRow}});
    }
  }
}

// Takes picture row y into the query's windows, and reports the corners of the window ending there.
void Slide(const WidthGroup& group, QueryState& query, int32_t y, const RegionHashSink& sink) {
  const int32_t firstTop = query.corners.top;
  if (y < firstTop || y > query.corners.bottom + query.height - 1) return;
  const size_t offset = static_cast<size_t>(query.corners.left - group.left);
  const size_t count = query.count;
  const size_t whole = count - count % kLanes;
  uint32_t* sums = query.sums.data();
  const uint32_t* added = group.RingRow(y) + offset;
  const int32_t cornerRow = y - query.height + 1;
  if (cornerRow < firstTop) {
    for (size_t i = 0; i < whole; i += kLanes) Store(sums + i, Load(sums + i) ^ Load(added + i));
    for (size_t i = whole; i < count; ++i) sums[i] ^= added[i];
    return;
  }
  // The first window has no row to drop.
  const uint32_t* dropped = cornerRow > firstTop ? group.RingRow(y - query.height) + offset : group.zeros.data();
  const size_t along = static_cast<size_t>(group.width) * static_cast<size_t>(cornerRow - firstTop);
  const uint32_t* first = query.goals.front().get() + along;
  const uint32_t* second = query.goals.back().get() + along;
  Lanes found{};
  for (size_t i = 0; i < whole; i += kLanes) {
    const Lanes sum = Load(sums + i) ^ Load(added + i) ^ Load(dropped + i);
    Store(sums + i, sum);
    found |= (sum == Load(first + i)) | (sum == Load(second + i));
  }
  bool any = Any(found);
  for (size_t i = whole; i < count; ++i) {
    sums[i] ^= added[i] ^ dropped[i];
    any = any || sums[i] == first[i] || sums[i] == second[i];
  }
  for (size_t value = 1; value + 1 < query.goals.size() && !any; ++value) {
    const uint32_t* goal = query.goals[value].get() + along;
    for (size_t i = 0; i < count; ++i) any = any || sums[i] == goal[i];
  }
  if (any) ReportHits(query, sums, cornerRow, along, sink);
}

void ScanGroupRow(WidthGroup& group, const uint32_t* registers, int32_t y, const RegionHashSink& sink) {
  if (y > group.top) {
    for (uint32_t& image : group.rowImages) image = group.back(image);
    group.rowScale.Assign(group.rowImages);
  }
  const size_t width = static_cast<size_t>(group.width);
  const size_t span = group.Span();
  uint32_t* scaled = group.scaled.get();
  group.rowScale.Apply(registers, scaled, span + width);
  uint32_t* segments = group.RingRow(y);
  const size_t whole = span - span % kLanes;
  for (size_t i = 0; i < whole; i += kLanes) Store(segments + i, Load(scaled + i + width) ^ Load(scaled + i));
  for (size_t i = whole; i < span; ++i) segments[i] = scaled[i + width] ^ scaled[i];
  for (QueryState& query : group.queries) Slide(group, query, y, sink);
}

// S^-3k v for k = first, first + 1, ... (count entries), as eight chains side by side.
std::unique_ptr<uint32_t[]> ScaledBack(uint32_t v, int64_t first, size_t count, const RegisterShiftPowers& pixelBack) {
  constexpr size_t kChains = 8;
  std::unique_ptr<uint32_t[]> out = Uninitialised(count);
  const SlicedRegisterMap chainBack(pixelBack.Map(kChains).Images());
  for (size_t i = 0; i < std::min(kChains, count); ++i) out[i] = pixelBack(static_cast<uint64_t>(first) + i, v);
  for (size_t i = kChains; i < count; ++i) out[i] = chainBack(out[i - kChains]);
  return out;
}

// Groups the queries by width, their corners clipped to the picture; nothing for an empty query.
std::vector<std::unique_ptr<WidthGroup>> GroupsOf(const Bitmap& picture, std::span<const RegionHashQuery> queries) {
  std::vector<std::unique_ptr<WidthGroup>> groups;
  for (size_t index = 0; index < queries.size(); ++index) {
    const RegionHashQuery& query = queries[index];
    if (query.width <= 0 || query.height <= 0 || query.values.empty()) continue;
    const Rect corners{std::max(query.corners.left, 0), std::max(query.corners.top, 0),
                       std::min(query.corners.right, picture.Width() - query.width),
                       std::min(query.corners.bottom, picture.Height() - query.height)};
    if (corners.left > corners.right || corners.top > corners.bottom) continue;
    const int32_t bottom = corners.bottom + query.height - 1;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->width == query.width; });
    if (group == groups.end()) {
      auto added = std::make_unique<WidthGroup>();
      added->width = query.width;
      added->left = corners.left;
      added->right = corners.right;
      added->top = corners.top;
      added->bottom = bottom;
      groups.push_back(std::move(added));
      group = std::prev(groups.end());
    }
    WidthGroup& g = **group;
    g.left = std::min(g.left, corners.left);
    g.right = std::max(g.right, corners.right);
    g.top = std::min(g.top, corners.top);
    g.bottom = std::max(g.bottom, bottom);
    g.ringRows = std::max(g.ringRows, query.height + 1);
    QueryState& state = g.queries.emplace_back();
    state.index = index;
    state.height = query.height;
    state.corners = corners;
    state.count = static_cast<size_t>(corners.right - corners.left) + 1;
  }
  return groups;
}

}  // namespace

void ScanRegionHashes(const Bitmap& picture, std::span<const RegionHashQuery> queries, const RegionHashSink& sink) {
  if (!picture || (picture.BitsPerPixel() != 24 && picture.BitsPerPixel() != 32)) return;
  std::vector<std::unique_ptr<WidthGroup>> groups = GroupsOf(picture, queries);
  if (groups.empty()) return;
  Rect read{groups.front()->left, groups.front()->top, groups.front()->right + groups.front()->width,
            groups.front()->bottom};  // register columns and picture rows
  for (const std::unique_ptr<WidthGroup>& group : groups) {
    read = {std::min(read.left, group->left), std::min(read.top, group->top),
            std::max(read.right, group->right + group->width), std::max(read.bottom, group->bottom)};
  }
  const RegisterShiftPowers pixelBack(-3);
  for (const std::unique_ptr<WidthGroup>& group : groups) {
    const int32_t width = group->width;
    group->back.Assign(pixelBack.Map(static_cast<uint64_t>(width)).Images());
    group->rowImages = HashRegisterMap::Identity().Images();
    group->rowScale.Assign(group->rowImages);
    group->scaled = Uninitialised(group->Span() + static_cast<size_t>(width));
    group->ring = Uninitialised(static_cast<size_t>(group->ringRows) * group->Span());
    group->zeros.assign(group->Span(), 0);
    for (QueryState& query : group->queries) {
      query.sums.assign(query.count, 0);
      const int64_t first =
          int64_t{query.corners.left} - read.left + int64_t{width} * (query.corners.top + query.height - group->top);
      const size_t along = static_cast<size_t>(width) * static_cast<size_t>(query.corners.bottom - query.corners.top) +
                           query.count;
      const uint32_t zeros = PixelHashUpdateZeros(kPixelHashSeed, 3 * static_cast<size_t>(width) * query.height);
      for (const uint32_t value : queries[query.index].values) {
        query.goals.push_back(ScaledBack(value ^ zeros, first, along, pixelBack));
      }
    }
  }
  const ColumnScaledRegisters registers(picture, read.left, read.right, read.top, read.bottom, pixelBack);
  for (int32_t y = read.top; y <= read.bottom; ++y) {
    for (const std::unique_ptr<WidthGroup>& group : groups) {
      if (y >= group->top && y <= group->bottom) {
        ScanGroupRow(*group, registers.Row(y) + (group->left - read.left), y, sink);
      }
    }
  }
}

}  // namespace zephyrin
