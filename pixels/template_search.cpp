#include "pixels/template_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pixels/bitmap_region.h"
#include "pixels/cx_image.h"

namespace zephyrin {
namespace {

bool IsDirect(const Bitmap& bitmap) { return bitmap.BitsPerPixel() == 24 || bitmap.BitsPerPixel() == 32; }

// Byte-wise search on 24/32-bit pictures; `area` lies inside the haystack. HB and NB are the
// bytes per pixel of haystack and needle.
template <size_t HB, size_t NB>
std::optional<Point> ScanBytes(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance) {
  const int32_t needleWidth = needle.Width();
  const int32_t needleHeight = needle.Height();
  const int32_t lastTop = area.bottom - area.top + 1 - needleHeight;
  const int32_t lastLeft = area.right - area.left + 1 - needleWidth;
  // |a - b| <= tolerance, as one unsigned comparison.
  const int offset = std::min(tolerance, 255);
  const unsigned span = 2u * static_cast<unsigned>(offset);
  const auto near = [offset, span](uint8_t a, uint8_t b) { return static_cast<unsigned>(a - b + offset) <= span; };
  for (int32_t top = 0; top <= lastTop; ++top) {
    for (int32_t left = 0; left <= lastLeft; ++left) {
      bool match = true;
      for (int32_t i = 0; i < needleHeight && match; ++i) {
        const uint8_t* h = haystack.TopRow(area.top + top + i) + static_cast<size_t>(area.left + left) * HB;
        const uint8_t* n = needle.TopRow(i);
        for (int32_t j = 0; j < needleWidth; ++j, h += HB, n += NB) {
          if (!near(h[0], n[0]) || !near(h[1], n[1]) || !near(h[2], n[2])) {
            match = false;
            break;
          }
        }
      }
      if (match) return Point{left + needleWidth / 2, top + needleHeight / 2};
    }
  }
  return std::nullopt;
}

std::optional<Point> SearchBytes(const Bitmap& haystack, const Rect& area, const Bitmap& needle, int tolerance) {
  const bool wideHaystack = haystack.BitsPerPixel() == 32;
  const bool wideNeedle = needle.BitsPerPixel() == 32;
  if (wideHaystack) {
    return wideNeedle ? ScanBytes<4, 4>(haystack, area, needle, tolerance)
                      : ScanBytes<4, 3>(haystack, area, needle, tolerance);
  }
  return wideNeedle ? ScanBytes<3, 4>(haystack, area, needle, tolerance)
                    : ScanBytes<3, 3>(haystack, area, needle, tolerance);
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

}  // namespace zephyrin
