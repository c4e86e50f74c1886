#include "pixels/template_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pixels/bitmap_region.h"
#include "pixels/cx_image.h"
#include "pixels/pixel_run_test.h"

namespace zephyrin {
namespace {

bool IsDirect(const Bitmap& bitmap) { return bitmap.BitsPerPixel() == 24 || bitmap.BitsPerPixel() == 32; }

// The channel bounds a haystack byte must lie within, inclusive: the needle's byte widened by the
// tolerance and held to 0..255.
struct ByteRange {
  uint8_t low;
  uint8_t span;  // high - low
  bool Holds(uint8_t value) const { return static_cast<uint8_t>(value - low) <= span; }
};

// The needle as per-channel bounds, row by row from the top, and two pixels of one row that differ
// most (the row's first pixel and the one least like it). A candidate is first tested on those two
// and only one that passes both is compared pixel by pixel; which pixels are tested first does not
// change which candidate matches.
class Needle {
 public:
  Needle(const Bitmap& needle, int tolerance) : width_(needle.Width()), height_(needle.Height()) {
    const int widen = std::min(tolerance, 255);
    const size_t bytesPerPixel = needle.BitsPerPixel() / 8;
    ranges_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    for (int32_t i = 0; i < height_; ++i) {
      const uint8_t* pixel = needle.TopRow(i);
      for (int32_t j = 0; j < width_; ++j, pixel += bytesPerPixel) {
        for (int c = 0; c < 3; ++c) {
          const int low = std::max(pixel[c] - widen, 0);
          const int high = std::min(pixel[c] + widen, 255);
          ranges_.push_back({static_cast<uint8_t>(low), static_cast<uint8_t>(high - low)});
        }
      }
    }
    ChooseFirstTests(needle, bytesPerPixel);
    ChooseHullColumn();
  }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t TestRow() const { return testRow_; }
  int32_t TestColumn(int k) const { return testColumn_[k]; }
  int32_t HullColumn() const { return hullColumn_; }
  // The bounds of a column's pixels in every row, joined: a pixel of the haystack that a candidate
  // lays any row of this column over must lie within them.
  ChannelBounds ColumnHull(int32_t column) const {
    ChannelBounds hull = Bounds(0, column);
    for (int32_t row = 1; row < height_; ++row) {
      const ChannelBounds bounds = Bounds(row, column);
      for (int c = 0; c < 3; ++c) {
        hull.low[c] = std::min(hull.low[c], bounds.low[c]);
        hull.high[c] = std::max(hull.high[c], bounds.high[c]);
      }
    }
    return hull;
  }
  ChannelBounds Bounds(int32_t row, int32_t column) const {
    const ByteRange* range =
        ranges_.data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)) * 3;
    ChannelBounds bounds;
    for (int c = 0; c < 3; ++c) {
      bounds.low[c] = range[c].low;
      bounds.high[c] = static_cast<uint8_t>(range[c].low + range[c].span);
    }
    return bounds;
  }

  // Every pixel of the needle against the haystack at `topLeft` (HB bytes per pixel); rows of the
  // haystack are `rowStep` bytes apart going down the picture.
  template <size_t HB>
  bool Matches(const uint8_t* topLeft, ptrdiff_t rowStep) const {
    const ByteRange* range = ranges_.data();
    for (int32_t i = 0; i < height_; ++i, topLeft += rowStep) {
      const uint8_t* h = topLeft;
      for (int32_t j = 0; j < width_; ++j, h += HB, range += 3) {
        if (!range[0].Holds(h[0]) || !range[1].Holds(h[1]) || !range[2].Holds(h[2])) return false;
      }
    }
    return true;
  }

 private:
  void ChooseFirstTests(const Bitmap& needle, size_t bytesPerPixel) {
    int best = -1;
    for (int32_t i = 0; i < height_; ++i) {
      const uint8_t* first = needle.TopRow(i);
      for (int32_t j = 0; j < width_; ++j) {
        const uint8_t* other = first + static_cast<size_t>(j) * bytesPerPixel;
        const int difference =
            std::abs(first[0] - other[0]) + std::abs(first[1] - other[1]) + std::abs(first[2] - other[2]);
        if (difference > best) {
          best = difference;
          testRow_ = i;
          testColumn_[1] = j;
        }
      }
    }
  }

  // The column whose joined bounds are narrowest.
  void ChooseHullColumn() {
    int narrowest = 3 * 256;
    for (int32_t column = 0; column < width_; ++column) {
      const ChannelBounds hull = ColumnHull(column);
      const int spread = (hull.high[0] - hull.low[0]) + (hull.high[1] - hull.low[1]) + (hull.high[2] - hull.low[2]);
      if (spread < narrowest) {
        narrowest = spread;
        hullColumn_ = column;
      }
    }
  }

  int32_t width_;
  int32_t height_;
  std::vector<ByteRange> ranges_;
  int32_t testRow_ = 0;
  int32_t testColumn_[2] = {0, 0};
  int32_t hullColumn_ = 0;
};

// Byte-wise search on 24/32-bit pictures; `area` lies inside the haystack. HB and NB are the bytes
// per pixel of haystack and needle. Candidates are visited in the order that decides the result:
// top row first, then left to right.
template <size_t HB>
std::optional<Point> ScanBytes(const Bitmap& haystack, const Rect& area, const Needle& needle) {
  const int32_t height = needle.Height();
  const int32_t lastTop = area.bottom - area.top + 1 - height;
  const int32_t lastLeft = area.right - area.left + 1 - needle.Width();
  // Going down the picture goes to lower stored rows.
  const ptrdiff_t rowStep = -static_cast<ptrdiff_t>(haystack.RowPitch());
  const int32_t firstColumn = needle.TestColumn(0);
  const int32_t secondColumn = needle.TestColumn(1);
  const int32_t lastTestColumn = std::max(firstColumn, secondColumn);
  const PixelRunTest<HB> firstTest(needle.Bounds(needle.TestRow(), firstColumn));
  const PixelRunTest<HB> secondTest(needle.Bounds(needle.TestRow(), secondColumn));
  const PixelRunTest<HB> hullTest(needle.ColumnHull(needle.HullColumn()));
  const uint8_t* const end = haystack.Bits() + haystack.SizeBytes();
  const auto readable = [end](const uint8_t* row, int32_t left, int32_t column) {
    return static_cast<ptrdiff_t>((left + column + 16) * HB) <= end - row;
  };
  const auto found = [&](int32_t left, int32_t top) { return Point{left + needle.Width() / 2, top + height / 2}; };
  // Candidates come in blocks of `height` rows of them, and every candidate of a block lays the
  // hull column over the same haystack row, the block's last: a run of sixteen candidates whose
  // pixels there lie outside the hull is passed over for the whole block.
  std::vector<uint64_t> hullPassing(static_cast<size_t>(lastLeft / 16 + 1));
  for (int32_t top = 0; top <= lastTop; ++top) {
    const uint8_t* topRow = haystack.TopRow(area.top + top) + static_cast<size_t>(area.left) * HB;
    if (top % height == 0) {
      const uint8_t* hullRow = topRow + (height - 1) * rowStep;
      for (int32_t left = 0; left <= lastLeft; left += 16) {
        hullPassing[static_cast<size_t>(left / 16)] =
            readable(hullRow, left, needle.HullColumn())
                ? hullTest(hullRow + static_cast<size_t>(left + needle.HullColumn()) * HB)
                : PixelRunTest<HB>::FirstPixels(16);
      }
    }
    const uint8_t* testRow = topRow + needle.TestRow() * rowStep;
    const uint8_t* firstPixels = testRow + static_cast<size_t>(firstColumn) * HB;
    const uint8_t* secondPixels = testRow + static_cast<size_t>(secondColumn) * HB;
    int32_t left = 0;
    // Sixteen candidates at a time while the bytes read stay inside the bitmap; bits of candidates
    // beyond the last one stand for pixels of the next row or the padding and are not looked at.
    for (; left <= lastLeft && readable(testRow, left, lastTestColumn); left += 16) {
      uint64_t passing = hullPassing[static_cast<size_t>(left / 16)];
      if (passing == 0) continue;
      passing &= firstTest(firstPixels + static_cast<size_t>(left) * HB);
      if (passing == 0) continue;
      passing &= secondTest(secondPixels + static_cast<size_t>(left) * HB);
      for (; passing != 0; passing &= passing - 1) {
        const int32_t x = left + std::countr_zero(passing) / static_cast<int32_t>(HB);
        if (x > lastLeft) break;
        if (needle.Matches<HB>(topRow + static_cast<size_t>(x) * HB, rowStep)) return found(x, top);
      }
    }
    for (; left <= lastLeft; ++left) {
      if (needle.Matches<HB>(topRow + static_cast<size_t>(left) * HB, rowStep)) return found(left, top);
    }
  }
  return std::nullopt;
}

std::optional<Point> SearchBytes(const Bitmap& haystack, const Rect& area, const Bitmap& needleBitmap, int tolerance) {
  const Needle needle(needleBitmap, tolerance);
  return haystack.BitsPerPixel() == 32 ? ScanBytes<4>(haystack, area, needle) : ScanBytes<3>(haystack, area, needle);
}

// Exact search through ReadPixel, for palette pictures.
std::optional<Point> SearchPixels(const Bitmap& haystackBitmap, const Bitmap& needleBitmap) {
  CxImage haystack;
  CxImage needle;
  haystack.CreateFromBitmap(haystackBitmap);
  needle.CreateFromBitmap(needleBitmap);
  const auto same = [](RgbQuad a, RgbQuad b) { return a.blue == b.blue && a.green == b.green && a.red == b.red; };
  const int32_t lastTop = haystack.Height() - needle.Height();
  const int32_t lastLeft = haystack.Width() - needle.Width();
  for (int32_t top = 0; top <= lastTop; ++top) {
    for (int32_t left = 0; left <= lastLeft; ++left) {
      bool match = true;
      for (int32_t i = 0; i < needle.Height() && match; ++i) {
        const int32_t haystackRow = haystack.Height() - 1 - (top + i);
        const int32_t needleRow = needle.Height() - 1 - i;
        for (int32_t j = 0; j < needle.Width() && match; ++j) {
          match = same(haystack.ReadPixel(left + j, haystackRow), needle.ReadPixel(j, needleRow));
        }
      }
      if (match) return Point{left + needle.Width() / 2, top + needle.Height() / 2};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Point> FindTemplateIn(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance) {
  const std::optional<PixelSize> size = CaptureSize(area);
  if (!haystack || !needle || !size) return std::nullopt;
  if (needle.Width() > size->width || needle.Height() > size->height) return std::nullopt;
  const bool direct = IsDirect(haystack) && IsDirect(needle);
  if (direct && tolerance < 0) return std::nullopt;
  const bool inside = area.left >= 0 && area.top >= 0 && area.right < haystack.Width() && area.bottom < haystack.Height();
  if (direct && inside) return SearchBytes(haystack, area, needle, tolerance);
  const Bitmap crop = CropBitmap(haystack, area);
  const Rect whole{0, 0, size->width - 1, size->height - 1};
  return direct ? SearchBytes(crop, whole, needle, tolerance) : SearchPixels(crop, needle);
}

std::optional<Point> FindTemplateInBitmap(const Bitmap& haystack, const Bitmap& needle, int tolerance) {
  return FindTemplateIn(haystack, Rect{0, 0, haystack.Width() - 1, haystack.Height() - 1}, needle, tolerance);
}

std::vector<Point> FindTemplateMatches(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance,
                                       size_t limit) {
  std::vector<Point> found;
  if (!needle) return found;
  const int32_t halfWidth = needle.Width() / 2;
  const int32_t halfHeight = needle.Height() / 2;
  // After a match the search goes on right of it in the same row of candidates, then in the rows
  // below: the order of a single search.
  int32_t top = area.top;
  int32_t left = area.left;
  while (found.size() < limit && top + needle.Height() - 1 <= area.bottom) {
    const Rect row{left, top, area.right, top + needle.Height() - 1};
    const std::optional<Point> inRow = FindTemplateIn(haystack, row, needle, tolerance);
    if (inRow) {
      const Point centre{inRow->x + row.left, inRow->y + row.top};
      found.push_back(centre);
      left = centre.x - halfWidth + 1;
      continue;
    }
    const Rect below{area.left, top + 1, area.right, area.bottom};
    const std::optional<Point> next = FindTemplateIn(haystack, below, needle, tolerance);
    if (!next) break;
    const Point centre{next->x + below.left, next->y + below.top};
    found.push_back(centre);
    top = centre.y - halfHeight;
    left = centre.x - halfWidth + 1;
  }
  return found;
}

}  // namespace zephyrin
