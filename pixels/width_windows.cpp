#include "pixels/width_windows.h"

#include <algorithm>

#include "pixels/pixel_hash.h"
#include "pixels/register_lanes.h"

namespace zephyrin {
namespace {

using lanes::Lanes;
using lanes::Load;
using lanes::Store;
using lanes::Whole;

std::unique_ptr<uint32_t[]> Uninitialised(size_t count) { return std::make_unique_for_overwrite<uint32_t[]>(count); }

// S^-3k v for k = first, first + 1, ... (count entries), as eight chains side by side.
std::unique_ptr<uint32_t[]> ScaledBack(uint32_t v, uint64_t first, size_t count, const RegisterShiftPowers& pixelBack) {
  constexpr size_t kChains = 8;
  std::unique_ptr<uint32_t[]> out = Uninitialised(count);
  const SlicedRegisterMap chainBack(pixelBack.Map(kChains).Images());
  for (size_t i = 0; i < std::min(kChains, count); ++i) out[i] = pixelBack(first + i, v);
  for (size_t i = kChains; i < count; ++i) out[i] = chainBack(out[i - kChains]);
  return out;
}

}  // namespace

void WidthWindows::Add(size_t index, int32_t height, const Rect& corners) {
  const int32_t bottom = corners.bottom + height - 1;
  if (queries_.empty()) {
    left_ = corners.left;
    right_ = corners.right;
    top_ = corners.top;
    bottom_ = bottom;
  }
  left_ = std::min(left_, corners.left);
  right_ = std::max(right_, corners.right);
  top_ = std::min(top_, corners.top);
  bottom_ = std::max(bottom_, bottom);
  ringRows_ = std::max(ringRows_, height + 1);
  Query& query = queries_.emplace_back();
  query.index = index;
  query.height = height;
  query.corners = corners;
  query.count = static_cast<size_t>(corners.right - corners.left) + 1;
}

void WidthWindows::Prepare(int32_t registerLeft, std::span<const RegionHashQuery> queries,
                           const RegisterShiftPowers& pixelBack) {
  back_.Assign(pixelBack.Map(static_cast<uint64_t>(width_)).Images());
  rowImages_ = HashRegisterMap::Identity().Images();
  rowScale_.Assign(rowImages_);
  scaled_ = Uninitialised(Span() + static_cast<size_t>(width_));
  ring_ = Uninitialised(static_cast<size_t>(ringRows_) * Span());
  nothing_.assign(Span(), 0);
  for (Query& query : queries_) {
    query.sums.assign(query.count, 0);
    const uint64_t firstRowAlong = static_cast<uint64_t>(query.corners.top + query.height - top_);
    const uint64_t first = static_cast<uint64_t>(query.corners.left - registerLeft) + width_ * firstRowAlong;
    const size_t along =
        static_cast<size_t>(width_) * static_cast<size_t>(query.corners.bottom - query.corners.top) + query.count;
    const uint32_t zeroBytes = PixelHashUpdateZeros(kPixelHashSeed, 3 * static_cast<size_t>(width_) * query.height);
    for (const uint32_t value : queries[query.index].values) {
      query.goals.push_back(ScaledBack(value ^ zeroBytes, first, along, pixelBack));
    }
  }
}

void WidthWindows::TakeRow(const uint32_t* registers, int32_t y, const RegionHashSink& sink) {
  if (y > top_) {
    for (uint32_t& image : rowImages_) image = back_(image);
    rowScale_.Assign(rowImages_);
  }
  const size_t width = static_cast<size_t>(width_);
  const size_t span = Span();
  uint32_t* scaled = scaled_.get();
  rowScale_.Apply(registers, scaled, span + width);
  uint32_t* segments = RingRow(y);
  for (size_t i = 0; i < Whole(span); i += lanes::kLanes) {
    Store(segments + i, Load(scaled + i + width) ^ Load(scaled + i));
  }
  for (size_t i = Whole(span); i < span; ++i) segments[i] = scaled[i + width] ^ scaled[i];
  for (Query& query : queries_) Slide(query, y, sink);
}

void WidthWindows::Slide(Query& query, int32_t y, const RegionHashSink& sink) const {
  const int32_t firstTop = query.corners.top;
  if (y < firstTop || y > query.corners.bottom + query.height - 1) return;
  const size_t offset = static_cast<size_t>(query.corners.left - left_);
  const size_t count = query.count;
  uint32_t* sums = query.sums.data();
  const uint32_t* added = RingRow(y) + offset;
  const int32_t cornerRow = y - query.height + 1;
  if (cornerRow < firstTop) {
    for (size_t i = 0; i < Whole(count); i += lanes::kLanes) Store(sums + i, Load(sums + i) ^ Load(added + i));
    for (size_t i = Whole(count); i < count; ++i) sums[i] ^= added[i];
    return;
  }
  const uint32_t* dropped = cornerRow > firstTop ? RingRow(y - query.height) + offset : nothing_.data();
  const size_t along = static_cast<size_t>(width_) * static_cast<size_t>(cornerRow - firstTop);
  // The first value and the last, in one pass with the sums; any others after it.
  const uint32_t* first = query.goals.front().get() + along;
  const uint32_t* last = query.goals.back().get() + along;
  Lanes found{};
  for (size_t i = 0; i < Whole(count); i += lanes::kLanes) {
    const Lanes sum = Load(sums + i) ^ Load(added + i) ^ Load(dropped + i);
    Store(sums + i, sum);
    found |= (sum == Load(first + i)) | (sum == Load(last + i));
  }
  bool any = lanes::Any(found);
  for (size_t i = Whole(count); i < count; ++i) {
    sums[i] ^= added[i] ^ dropped[i];
    any = any || sums[i] == first[i] || sums[i] == last[i];
  }
  for (size_t value = 1; value + 1 < query.goals.size() && !any; ++value) {
    const uint32_t* goal = query.goals[value].get() + along;
    for (size_t i = 0; i < count; ++i) any = any || sums[i] == goal[i];
  }
  if (!any) return;
  for (size_t value = 0; value < query.goals.size(); ++value) {
    const uint32_t* goal = query.goals[value].get() + along;
    for (size_t i = 0; i < count; ++i) {
      if (sums[i] == goal[i]) sink({query.index, value, {query.corners.left + static_cast<int32_t>(i), cornerRow}});
    }
  }
}

}  // namespace zephyrin
