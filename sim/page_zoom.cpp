/*
 * Maps window pixels to page pixels at a zoom percentage and resamples a page picture to window
 * size. The constructor settles the clamped zoom, the page size and one tap per window column and
 * row; Draw then blends by those tables. Positions are computed in integers from pixel centres, in
 * ToPage as in the tables.
 */
#include "sim/page_zoom.h"

#include <algorithm>
#include <utility>

#include "platform/dpi.h"

namespace zephyrin {
namespace {

// C++ division truncates towards zero, so an inexact negative result is lowered by one: -1 / 2
// gives 0, then -1. The denominator must be positive.
int64_t FloorDiv(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

int32_t PageLength(int32_t windowLength, int32_t percent) {
  // Adding percent - 1 rounds up: 1024 at 150 % is 102549 / 150 = 683. A window length of 0 still
  // gives a page of 1.
  return std::max<int32_t>(1, static_cast<int32_t>((int64_t{windowLength} * kUnzoomed + percent - 1) / percent));
}

}  // namespace

int32_t PageZoomPercent(const PageScale& scale) {
  return scale.fixedZoom ? *scale.fixedZoom : DpiScaled(kUnzoomed, UsableDpi(scale.dpi));
}

// Initialisers run in the order the members are declared, which matters here: Taps reads percent_,
// and the tables need page_.
PageZoom::PageZoom(int32_t percent, PixelSize window)
    : percent_(std::clamp(percent, kLeastPageZoom, kMostPageZoom)),
      window_(window),
      page_{PageLength(window.width, percent_), PageLength(window.height, percent_)},
      columns_(Taps(window.width, page_.width)),
      rows_(Taps(window.height, page_.height)) {}

Point PageZoom::ToPage(Point window) const {
  // The page pixel under the window pixel's centre.
  const auto along = [this](int32_t at) {
    return static_cast<int32_t>(FloorDiv((2 * int64_t{at} + 1) * kUnzoomed, 2 * int64_t{percent_}));
  };
  return {along(window.x), along(window.y)};
}

std::vector<PageZoom::Tap> PageZoom::Taps(int32_t windowLength, int32_t pageLength) const {
  std::vector<Tap> taps(static_cast<size_t>(std::max(0, windowLength)));
  for (int32_t i = 0; i < windowLength; ++i) {
    // The window pixel's centre in page pixels, less half a pixel, in 256ths.
    const int64_t at =
        FloorDiv((2 * int64_t{i} + 1) * kUnzoomed * 256 - 256 * int64_t{percent_}, 2 * int64_t{percent_});
    const int64_t first = FloorDiv(at, 256);
    Tap& tap = taps[static_cast<size_t>(i)];
    // At 150 % pixel 0 gives at = -43, before the first page centre, so it takes page pixel 0
    // alone; pixel 1 gives 128, an even blend of page pixels 0 and 1.
    if (first < 0) {
      tap = {0, 0, 0};
    } else if (first >= pageLength - 1) {
      tap = {pageLength - 1, pageLength - 1, 0};
    } else {
      tap = {static_cast<int32_t>(first), static_cast<int32_t>(first) + 1, static_cast<uint32_t>(at - first * 256)};
    }
  }
  return taps;
}

void PageZoom::SpreadRow(const uint8_t* page, std::vector<uint16_t>& out) const {
  out.resize(columns_.size() * 3);
  uint16_t* to = out.data();
  for (const Tap& tap : columns_) {
    const uint8_t* first = page + static_cast<size_t>(tap.first) * 3;
    const uint8_t* second = page + static_cast<size_t>(tap.second) * 3;
    for (int channel = 0; channel < 3; ++channel)
      *to++ = static_cast<uint16_t>(first[channel] * (256 - tap.weight) + second[channel] * tap.weight);
  }
}

void PageZoom::Draw(const Bitmap& page, Bitmap& window) const {
  if (!page || !window || page.BitsPerPixel() != 24 || window.BitsPerPixel() != 24) return;
  if (page.Width() < page_.width || page.Height() < page_.height) return;
  const int32_t height = std::min(window.Height(), window_.height);
  const size_t width = std::min<size_t>(static_cast<size_t>(window.Width()), columns_.size());
  // Two page rows enlarged along x, reused while the window's rows fall between the same two.
  std::vector<uint16_t> upper, lower;
  int32_t upperRow = -1, lowerRow = -1;
  for (int32_t y = 0; y < height; ++y) {
    const Tap& tap = rows_[static_cast<size_t>(y)];
    // Moving down, the old lower row often becomes the new upper one; swapping buffers and row
    // numbers together saves enlarging it again.
    if (upperRow != tap.first) {
      if (lowerRow == tap.first) {
        std::swap(upper, lower);
        std::swap(upperRow, lowerRow);
      } else {
        SpreadRow(page.TopRow(tap.first), upper);
        upperRow = tap.first;
      }
    }
    if (lowerRow != tap.second) {
      SpreadRow(page.TopRow(tap.second), lower);
      lowerRow = tap.second;
    }
    uint8_t* to = window.TopRow(y);
    // Each pass scales by 256, so a full channel is 65280 after the first, which fits 16 bits, and
    // the shift by 16 brings it back to 255. Adding 32768 rounds to nearest.
    for (size_t i = 0; i < width * 3; ++i)
      to[i] = static_cast<uint8_t>((upper[i] * (256 - tap.weight) + lower[i] * tap.weight + 32768) >> 16);
  }
}

}  // namespace zephyrin
