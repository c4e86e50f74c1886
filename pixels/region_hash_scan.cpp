#include "pixels/region_hash_scan.h"

#include <algorithm>
#include <array>

#include "pixels/hash_register_map.h"
#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

// Slicing by three: a pixel's three bytes through the linear step at once.
using ByteTable = std::array<uint32_t, 256>;
constexpr ByteTable NextSlice(const ByteTable& previous) {
  ByteTable table{};
  for (size_t n = 0; n < 256; ++n) table[n] = (previous[n] >> 8) ^ kPixelHashTable[previous[n] & 0xFFu];
  return table;
}
constexpr ByteTable kSlice1 = NextSlice(kPixelHashTable);
constexpr ByteTable kSlice2 = NextSlice(kSlice1);

// The register after one more pixel, complements left out.
inline uint32_t PixelStep(uint32_t c, const uint8_t* pixel) {
  const uint32_t v = c ^ (uint32_t{pixel[0]} | uint32_t{pixel[1]} << 8 | uint32_t{pixel[2]} << 16);
  return kSlice2[v & 0xFFu] ^ kSlice1[(v >> 8) & 0xFFu] ^ kPixelHashTable[(v >> 16) & 0xFFu] ^ (v >> 24);
}

// Rows whose registers run side by side, which hides the latency of each row's chain.
constexpr int32_t kRowsAbreast = 4;
// Register columns scaled with their own tables at a time.
constexpr size_t kColumnBlock = 32;

// The registers Q(x) = S^-3(x - left) P(x), P(x) being the register (complements left out, from
// zero) after the row's pixels left .. x - 1. A segment of w pixels from x then hashes as
// S^3(x + w - left) (Q(x + w) ^ Q(x)): an XOR, with a factor that depends on the column only.
class Registers {
 public:
  Registers(const Bitmap& picture, int32_t left, int32_t right, int32_t top, int32_t bottom)
      : span_(static_cast<size_t>(right - left) + 1),
        top_(top),
        values_(std::make_unique_for_overwrite<uint32_t[]>(span_ * static_cast<size_t>(bottom - top + 1))) {
    if (picture.BitsPerPixel() == 24) {
      Run<3>(picture, left, bottom);
    } else {
      Run<4>(picture, left, bottom);
    }
  }

  const uint32_t* Row(int32_t y) const { return values_.get() + static_cast<size_t>(y - top_) * span_; }

 private:
  template <int32_t kBytesPerPixel>
  void Run(const Bitmap& picture, int32_t left, int32_t bottom) {
    const size_t rows = static_cast<size_t>(bottom - top_) + 1;
    std::vector<uint32_t> running(rows + kRowsAbreast, 0);
    std::vector<SlicedRegisterMap> scales(kColumnBlock);
    const SlicedRegisterMap pixelBack(HashRegisterMap::Shift(-3).Images());
    HashRegisterMap::Columns images = HashRegisterMap::Identity().Images();
    for (size_t block = 0; block < span_; block += kColumnBlock) {
      const size_t columns = std::min(kColumnBlock, span_ - block);
      for (size_t k = 0; k < columns; ++k) {
        scales[k].Assign(images);
        for (uint32_t& image : images) image = pixelBack(image);
      }
      for (size_t row = 0; row < rows; row += kRowsAbreast) {
        // Rows past the bottom repeat the last one, and are not stored.
        std::array<const uint8_t*, kRowsAbreast> pixel{};
        std::array<uint32_t, kRowsAbreast> c{};
        std::array<uint32_t*, kRowsAbreast> out{};
        for (size_t r = 0; r < kRowsAbreast; ++r) {
          const size_t y = std::min(row + r, rows - 1);
          // Register column j follows pixel left + j - 1.
          pixel[r] = picture.TopRow(top_ + static_cast<int32_t>(y)) +
                     (static_cast<size_t>(left) + block - (block > 0 ? 1 : 0)) * kBytesPerPixel;
          c[r] = running[row + r];
          out[r] = values_.get() + y * span_ + block;
        }
        for (size_t k = 0; k < columns; ++k) {
          for (size_t r = 0; r < kRowsAbreast; ++r) {
            if (block + k > 0) {
              c[r] = PixelStep(c[r], pixel[r]);
              pixel[r] += kBytesPerPixel;
            }
            out[r][k] = scales[k](c[r]);
          }
        }
        for (size_t r = 0; r < kRowsAbreast; ++r) running[row + r] = c[r];
      }
    }
  }

  const size_t span_;
  const int32_t top_;
  const std::unique_ptr<uint32_t[]> values_;
};

// S^-3k v for k = first, first + 1, ... (count entries), as eight chains side by side.
std::vector<uint32_t> ScaledBack(uint32_t v, int64_t first, size_t count) {
  constexpr size_t kChains = 8;
  std::vector<uint32_t> out(count);
  const SlicedRegisterMap pixelBack(HashRegisterMap::Shift(-3).Images());
  const SlicedRegisterMap chainBack(HashRegisterMap::Shift(-3 * int64_t{kChains}).Images());
  uint32_t c = HashRegisterMap::Shift(-3 * first)(v);
  for (size_t i = 0; i < std::min(kChains, count); ++i, c = pixelBack(c)) out[i] = c;
  for (size_t i = kChains; i < count; ++i) out[i] = chainBack(out[i - kChains]);
  return out;
}

struct QueryState {
  size_t index = 0;
  int32_t height = 0;
  Rect corners;
  // Per value, what the window sums are compared with along k = (x - left register column) +
  // width (y + 1 - the group's top) at row y: S^-3k of the value with the hash of as many zero
  // bytes taken out; entry 0 is for the first corner of the first compared row.
  std::vector<std::vector<uint32_t>> goals;
  std::vector<uint32_t> sums;  // per corner column: XOR of the window's scaled segments
};

// The queries of one width, which share their row segments. Row y's segments are scaled by
// S^-3w(y - top), so a window's rows combine by XOR alone.
struct WidthGroup {
  int32_t width = 0;
  int32_t left = 0;  // corner columns
  int32_t right = 0;
  int32_t top = 0;  // picture rows read
  int32_t bottom = 0;
  SlicedRegisterMap back;              // S^-3w
  HashRegisterMap::Columns rowImages;  // S^-3w(y - top) at the current row y
  SlicedRegisterMap rowScale;
  int32_t ringRows = 0;
  std::vector<uint32_t> ring;    // the scaled segments of the last ringRows rows
  std::vector<uint32_t> scaled;  // the current row's registers, scaled
  std::vector<uint32_t> zeros;   // a row of nothing to drop
  std::vector<QueryState> queries;

  size_t Span() const { return static_cast<size_t>(right - left) + 1; }
  uint32_t* RingRow(int32_t y) { return ring.data() + static_cast<size_t>(y % ringRows) * Span(); }
};

// Takes picture row y into the query's windows and reports the corners of the window ending there.
void Slide(WidthGroup& group, QueryState& query, int32_t y, const RegionHashSink& sink) {
  const int32_t firstTop = query.corners.top;
  if (y < firstTop || y > query.corners.bottom + query.height - 1) return;
  const size_t offset = static_cast<size_t>(query.corners.left - group.left);
  const size_t count = query.sums.size();
  uint32_t* sums = query.sums.data();
  const uint32_t* added = group.RingRow(y) + offset;
  const int32_t cornerRow = y - query.height + 1;
  if (cornerRow < firstTop) {
    for (size_t i = 0; i < count; ++i) sums[i] ^= added[i];
    return;
  }
  // The first window has no row to drop.
  const uint32_t* dropped = cornerRow > firstTop ? group.RingRow(y - query.height) + offset : group.zeros.data();
  const size_t along = static_cast<size_t>(group.width) * static_cast<size_t>(cornerRow - firstTop);
  const uint32_t* first = query.goals[0].data() + along;
  const uint32_t* second = query.goals[query.goals.size() > 1 ? 1 : 0].data() + along;
  uint32_t found = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t sum = sums[i] ^ added[i] ^ dropped[i];
    sums[i] = sum;
    found |= static_cast<uint32_t>(sum == first[i]) | static_cast<uint32_t>(sum == second[i]);
  }
  for (size_t value = 2; value < query.goals.size(); ++value) {
    const uint32_t* goal = query.goals[value].data() + along;
    for (size_t i = 0; i < count; ++i) found |= static_cast<uint32_t>(sums[i] == goal[i]);
  }
  if (found == 0) return;
  for (size_t value = 0; value < query.goals.size(); ++value) {
    const uint32_t* goal = query.goals[value].data() + along;
    for (size_t i = 0; i < count; ++i) {
      if (sums[i] == goal[i]) sink({query.index, value, {query.corners.left + static_cast<int32_t>(i), cornerRow}});
    }
  }
}

void ScanGroupRow(WidthGroup& group, const uint32_t* registers, int32_t y, const RegionHashSink& sink) {
  if (y > group.top) {
    for (uint32_t& image : group.rowImages) image = group.back(image);
    group.rowScale.Assign(group.rowImages);
  }
  uint32_t* scaled = group.scaled.data();
  const size_t count = group.scaled.size();
  for (size_t i = 0; i < count; ++i) scaled[i] = group.rowScale(registers[i]);
  const size_t width = static_cast<size_t>(group.width);
  uint32_t* segments = group.RingRow(y);
  const size_t span = group.Span();
  for (size_t i = 0; i < span; ++i) segments[i] = scaled[i + width] ^ scaled[i];
  for (QueryState& query : group.queries) Slide(group, query, y, sink);
}

}  // namespace

struct RegionHashScan::State {
  std::vector<std::unique_ptr<WidthGroup>> groups;
  int32_t registerLeft = 0;
  int32_t nextRow = 0;
  int32_t lastRow = -1;
  std::unique_ptr<Registers> registers;
};

RegionHashScan::RegionHashScan(const Bitmap& picture, std::span<const RegionHashQuery> queries)
    : state_(std::make_unique<State>()) {
  if (!picture || (picture.BitsPerPixel() != 24 && picture.BitsPerPixel() != 32)) return;
  State& s = *state_;
  for (size_t index = 0; index < queries.size(); ++index) {
    const RegionHashQuery& query = queries[index];
    if (query.width <= 0 || query.height <= 0 || query.values.empty()) continue;
    const Rect corners{std::max(query.corners.left, 0), std::max(query.corners.top, 0),
                       std::min(query.corners.right, picture.Width() - query.width),
                       std::min(query.corners.bottom, picture.Height() - query.height)};
    if (corners.left > corners.right || corners.top > corners.bottom) continue;
    auto group = std::find_if(s.groups.begin(), s.groups.end(), [&](const auto& g) { return g->width == query.width; });
    if (group == s.groups.end()) {
      auto added = std::make_unique<WidthGroup>();
      added->width = query.width;
      added->left = corners.left;
      added->right = corners.right;
      added->top = corners.top;
      added->bottom = corners.bottom + query.height - 1;
      s.groups.push_back(std::move(added));
      group = std::prev(s.groups.end());
    }
    WidthGroup& g = **group;
    g.left = std::min(g.left, corners.left);
    g.right = std::max(g.right, corners.right);
    g.top = std::min(g.top, corners.top);
    g.bottom = std::max(g.bottom, corners.bottom + query.height - 1);
    g.ringRows = std::max(g.ringRows, query.height + 1);
    g.queries.push_back(QueryState{index, query.height, corners, {}, {}});
  }
  if (s.groups.empty()) return;
  const WidthGroup& front = *s.groups.front();
  Rect read{front.left, front.top, front.right + front.width, front.bottom};  // register columns, rows
  for (const std::unique_ptr<WidthGroup>& group : s.groups) {
    read = {std::min(read.left, group->left), std::min(read.top, group->top),
            std::max(read.right, group->right + group->width), std::max(read.bottom, group->bottom)};
  }
  s.registerLeft = read.left;
  s.nextRow = read.top;
  s.lastRow = read.bottom;
  for (const std::unique_ptr<WidthGroup>& group : s.groups) {
    const int32_t width = group->width;
    group->back.Assign(HashRegisterMap::Shift(-3 * int64_t{width}).Images());
    group->rowImages = HashRegisterMap::Identity().Images();
    group->rowScale.Assign(group->rowImages);
    group->ring.assign(static_cast<size_t>(group->ringRows) * group->Span(), 0);
    group->scaled.assign(group->Span() + static_cast<size_t>(width), 0);
    group->zeros.assign(group->Span(), 0);
    for (QueryState& query : group->queries) {
      const size_t count = static_cast<size_t>(query.corners.right - query.corners.left) + 1;
      query.sums.assign(count, 0);
      const int64_t first =
          int64_t{query.corners.left} - read.left + int64_t{width} * (query.corners.top + query.height - group->top);
      const size_t along = static_cast<size_t>(width) * static_cast<size_t>(query.corners.bottom - query.corners.top) + count;
      const uint32_t zeros = PixelHashUpdateZeros(kPixelHashSeed, 3 * static_cast<size_t>(width) * query.height);
      for (const uint32_t value : queries[query.index].values) {
        query.goals.push_back(ScaledBack(value ^ zeros, first, along));
      }
    }
  }
  s.registers = std::make_unique<Registers>(picture, read.left, read.right, read.top, read.bottom);
}

RegionHashScan::~RegionHashScan() = default;

bool RegionHashScan::Done() const { return state_->nextRow > state_->lastRow; }

bool RegionHashScan::Advance(int32_t rows, const RegionHashSink& sink) {
  State& s = *state_;
  for (; rows > 0 && s.nextRow <= s.lastRow; --rows, ++s.nextRow) {
    const uint32_t* registers = s.registers->Row(s.nextRow);
    for (const std::unique_ptr<WidthGroup>& group : s.groups) {
      if (s.nextRow >= group->top && s.nextRow <= group->bottom) {
        ScanGroupRow(*group, registers + (group->left - s.registerLeft), s.nextRow, sink);
      }
    }
  }
  return !Done();
}

void ScanRegionHashes(const Bitmap& picture, std::span<const RegionHashQuery> queries, const RegionHashSink& sink) {
  RegionHashScan scan(picture, queries);
  while (scan.Advance(64, sink)) {
  }
}

}  // namespace zephyrin
