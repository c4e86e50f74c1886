#include "recognition/board_learning.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zephyrin {
namespace {

constexpr int32_t kSampleSpacing = 14;

bool SameSize(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel();
}

// Pixels in which two pictures of one size differ.
int64_t DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int64_t differing = 0;
  for (int32_t y = 0; y < a.Height(); ++y) {
    const uint8_t* p = a.StoredRow(y);
    const uint8_t* q = b.StoredRow(y);
    for (int32_t x = 0; x < a.Width(); ++x, p += 3, q += 3) differing += std::memcmp(p, q, 3) != 0 ? 1 : 0;
  }
  return differing;
}

int64_t PixelCount(const Bitmap& picture) { return int64_t{picture.Width()} * picture.Height(); }

}  // namespace

bool EmptyBoardFits(const Bitmap& board, const Bitmap& emptyBoard) {
  if (!board || !emptyBoard || board.BitsPerPixel() != 24 || !SameSize(board, emptyBoard)) return false;
  int64_t samples = 0;
  int64_t sky = 0;
  for (int32_t y = 0; y < board.Height(); y += kSampleSpacing) {
    const uint8_t* p = board.TopRow(y);
    const uint8_t* q = emptyBoard.TopRow(y);
    for (int32_t x = 0; x < board.Width(); x += kSampleSpacing) {
      ++samples;
      sky += std::memcmp(p + 3 * x, q + 3 * x, 3) == 0 ? 1 : 0;
    }
  }
  // A board is mostly sky; a wrong picture of it matches hardly a point.
  return sky * 8 >= samples;
}

bool BoardLearner::Add(const Bitmap& board) {
  if (!board || board.BitsPerPixel() != 24) return false;
  if (!looks_.empty()) {
    const Bitmap& last = looks_.back();
    if (!SameSize(board, last)) return false;
    if (DifferingPixels(board, last) * kNewLookFraction < PixelCount(board)) return false;
  }
  if (looks_.size() == kMostLooks) looks_.erase(looks_.begin());
  looks_.push_back(board.Clone());
  TakeMedian();
  return true;
}

void BoardLearner::TakeMedian() {
  const size_t count = looks_.size();
  if (count < 3) {
    median_ = looks_.back().Clone();
    return;
  }
  // Over an odd number of looks the median is a value one of them holds, and it is the sky's
  // wherever most looks show the sky; an even number keeps the last odd one's.
  if (count % 2 == 0) return;
  Bitmap median = looks_.back().Clone();
  std::array<uint8_t, kMostLooks> values{};
  const size_t bytes = static_cast<size_t>(median.Width()) * 3;
  for (int32_t y = 0; y < median.Height(); ++y) {
    uint8_t* to = median.StoredRow(y);
    for (size_t b = 0; b < bytes; ++b) {
      for (size_t i = 0; i < count; ++i) values[i] = looks_[i].StoredRow(y)[b];
      const auto middle = values.begin() + static_cast<std::ptrdiff_t>(count / 2);
      std::nth_element(values.begin(), middle, values.begin() + static_cast<std::ptrdiff_t>(count));
      to[b] = *middle;
    }
  }
  // Stable once more looks leave the median as it was.
  if (count >= kLeastLooks && oddLooks_ >= 3) {
    stable_ = DifferingPixels(median, median_) * kStableFraction <= PixelCount(median);
  }
  oddLooks_ = count;
  median_ = std::move(median);
}

}  // namespace zephyrin
