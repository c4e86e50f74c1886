#pragma once
// The page as a browser draws it on a scaled display: laid out in page pixels (the pixels of a
// 100 % display) and enlarged by the zoom to the window's device pixels, smoothly, as a browser
// upscales a page. At 150 % a window of 1024 x 768 device pixels shows a page of 683 x 512; what
// of the page lies beyond that is cut off. At 100 % the page is the window, pixel for pixel.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dpi.h"
#include "platform/geometry.h"

namespace zephyrin {

inline constexpr int32_t kUnzoomed = 100;
inline constexpr int32_t kLeastPageZoom = 25;
inline constexpr int32_t kMostPageZoom = 500;

// What decides a page's zoom: the dots per inch its window is drawn for, and a zoom the user fixed.
struct PageScale {
  int32_t dpi = kBaseDpi;
  std::optional<int32_t> fixedZoom{};
};

// The zoom fixed, else the display's scale (dpi / 96 as a percentage: 120 -> 125, 144 -> 150).
int32_t PageZoomPercent(const PageScale& scale);

class PageZoom {
 public:
  PageZoom(int32_t percent, PixelSize window);

  int32_t Percent() const { return percent_; }
  bool Identity() const { return percent_ == kUnzoomed; }
  // The page pixels the window shows (rounded up: the last column and row may be partly cut off).
  PixelSize PageSize() const { return page_; }
  // The page pixel under a window pixel (any point, also off the window).
  Point ToPage(Point window) const;
  // Draws a 24-bit picture of PageSize() into a 24-bit window-sized picture.
  void Draw(const Bitmap& page, Bitmap& window) const;

 private:
  // Where a window pixel's centre falls between two page pixels: the first, and the second's
  // weight in 256ths.
  struct Tap {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t weight = 0;
  };
  std::vector<Tap> Taps(int32_t windowLength, int32_t pageLength) const;
  // A page row enlarged along x, channels in 256ths.
  void SpreadRow(const uint8_t* page, std::vector<uint16_t>& out) const;

  int32_t percent_;
  PixelSize window_;
  PixelSize page_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace zephyrin
