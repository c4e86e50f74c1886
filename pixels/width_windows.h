#pragma once
// The sliding windows of the rectangle sizes of one width, fed one row of column-scaled registers
// (column_scaled_registers.h) at a time, top to bottom.
//
// Row y's segments Q(x + w) ^ Q(x) are scaled by S^-3w(y - top), so that a window's rows combine
// by XOR alone: each corner column keeps the XOR of its window's scaled segments, the newest row
// added and the oldest dropped. What remains of the hash's factors depends on the corner's column
// and row only, k = (x - the first register column) + w (y + 1 - top), and is put into the values
// instead: S^-3k (value ^ the hash of as many zero bytes).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pixels/hash_register_map.h"
#include "pixels/region_hash_scan.h"
#include "pixels/register_row_map.h"
#include "platform/geometry.h"

namespace zephyrin {

class WidthWindows {
 public:
  explicit WidthWindows(int32_t width) : width_(width) {}
  WidthWindows(const WidthWindows&) = delete;
  WidthWindows& operator=(const WidthWindows&) = delete;

  // A query of this width, its corners inside the picture.
  void Add(size_t index, int32_t height, const Rect& corners);
  // Once every query is added: `registerLeft` is the register column of the first register of the
  // rows fed, `pixelBack` gives S^-3n.
  void Prepare(int32_t registerLeft, std::span<const RegionHashQuery> queries, const RegisterShiftPowers& pixelBack);

  int32_t Width() const { return width_; }
  // Corner columns, and picture rows read.
  int32_t Left() const { return left_; }
  int32_t Right() const { return right_; }
  int32_t Top() const { return top_; }
  int32_t Bottom() const { return bottom_; }

  // Takes row y, rows top .. bottom in turn: the registers of columns Left() .. Right() + width.
  // Reports the corners of the windows that end there.
  void TakeRow(const uint32_t* registers, int32_t y, const RegionHashSink& sink);

 private:
  struct Query {
    size_t index = 0;
    int32_t height = 0;
    Rect corners;
    size_t count = 0;  // corner columns
    // Per value, along k from the first corner of the first compared row.
    std::vector<std::unique_ptr<uint32_t[]>> goals;
    std::vector<uint32_t> sums;  // per corner column
  };

  size_t Span() const { return static_cast<size_t>(right_ - left_) + 1; }
  uint32_t* RingRow(int32_t y) const { return ring_.get() + static_cast<size_t>(y % ringRows_) * Span(); }
  void Slide(Query& query, int32_t y, const RegionHashSink& sink) const;

  const int32_t width_;
  int32_t left_ = 0;
  int32_t right_ = -1;
  int32_t top_ = 0;
  int32_t bottom_ = -1;
  int32_t ringRows_ = 0;
  std::vector<Query> queries_;

  SlicedRegisterMap back_;              // S^-3w
  HashRegisterMap::Columns rowImages_;  // S^-3w(y - top) at the current row y
  RegisterRowMap rowScale_;
  std::unique_ptr<uint32_t[]> scaled_;  // the current row's registers, scaled
  std::unique_ptr<uint32_t[]> ring_;    // the scaled segments of the last ringRows rows
  std::vector<uint32_t> nothing_;       // a row of zeros: what the first window drops
};

}  // namespace zephyrin
