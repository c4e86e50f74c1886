#include "recognition/button_band.h"

#include <algorithm>
#include <cstdlib>

#include "recognition/marker_search.h"
#include "recognition/rgb8.h"

namespace zephyrin {
namespace {

// A primary picture found this far above or below a point belongs to another button.
constexpr int32_t kOtherButtonDistance = 28;
constexpr Colour kFrameOrange = Rgb(255, 150, 0);

// A button's band runs down at least this many rows and at most this many (a longer one is no
// button's).
constexpr int32_t kLeastBandRows = 17;
constexpr int32_t kMostBandRows = 32;
// The first of a point's band rows lies this far above it at the most and this far at the least.
constexpr int32_t kBandAbove = (kMostBandRows - 1 - 3 + 1) / 2 + 1;
constexpr int32_t kLeastBandAbove = (kLeastBandRows - 1 - 3) / 2;
// A third column left of the band's inner two belongs to it when it is this close to them in
// every channel; a glow or shade is not.
constexpr int kBandLikeness = 12;

bool IsDirect(const Bitmap& snapshot) {
  return snapshot && (snapshot.BitsPerPixel() == 24 || snapshot.BitsPerPixel() == 32);
}

bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

bool Orange(const Rgb8& pixel) {
  return Near(pixel, {RedOf(kFrameOrange), GreenOf(kFrameOrange), BlueOf(kFrameOrange)}, kPrimaryMarkerTolerance);
}

bool Yellow(const Rgb8& pixel) { return !Orange(pixel) && pixel.r >= 180 && pixel.g >= 160 && pixel.b + 10 <= pixel.g; }

// Whether the row shows yellow at the column and orange in the two left of it.
bool BandRow(const Bitmap& snapshot, int32_t yellow, int32_t y) {
  if (yellow - 3 < 0 || yellow >= snapshot.Width() || y < 0 || y >= snapshot.Height()) return false;
  return Yellow(PixelAt(snapshot, yellow, y)) && Orange(PixelAt(snapshot, yellow - 1, y)) &&
         Orange(PixelAt(snapshot, yellow - 2, y));
}

// The found point of a button whose band's rows begin at `top`, left of the yellow column: three
// columns right of the band's first (the band two columns wide, or three where the third is like
// them in every row), and 1.5 rows above the middle of the band's rows, where the button's region
// (kGameOverButtonFromMarker) centres it; nothing when the band is shorter than a button's.
std::optional<Point> ButtonAt(const Bitmap& snapshot, int32_t yellow, int32_t top) {
  if (!BandRow(snapshot, yellow, top) || BandRow(snapshot, yellow, top - 1)) return std::nullopt;
  int32_t bottom = top;
  bool third = true;
  for (int32_t y = top; y - top <= kMostBandRows && BandRow(snapshot, yellow, y); bottom = y++) {
    third = third && Near(PixelAt(snapshot, yellow - 3, y), PixelAt(snapshot, yellow - 2, y), kBandLikeness);
  }
  const int32_t rows = bottom - top + 1;
  if (rows < kLeastBandRows || rows > kMostBandRows) return std::nullopt;
  return Point{yellow - (third ? 3 : 2) + 3, (top + bottom - 3) / 2};
}

}  // namespace

Rect ButtonEdgeSearchReach(const Rect& area) {
  // Yellow columns from one left of the area to its right side, each with three to its left;
  // the rows of the bands of its points, and one above and below them.
  const Rect band{area.left - 4, area.top - kBandAbove - 1, area.right,
                  area.bottom - kLeastBandAbove + kMostBandRows};
  const Rect checks = MarkerSearchReach(area);
  return {std::min(band.left, checks.left), std::min(band.top, checks.top), std::max(band.right, checks.right),
          std::max(band.bottom, checks.bottom)};
}

std::optional<Point> FindButtonEdge(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                    std::optional<Point> except) {
  const Bitmap& snapshot = capture.WindowSnapshot();
  if (!capture.ReadsSnapshot(window) || !IsDirect(snapshot)) return std::nullopt;
  // The edge is read in the snapshot's own coordinates, wherever in the window it begins.
  const Point origin = capture.SnapshotOrigin();
  // A found point lies 2 or 3 columns right of its yellow column, below the first of its band's rows.
  for (int32_t top = area.top - kBandAbove; top <= area.bottom - kLeastBandAbove; ++top) {
    for (int32_t yellow = area.left - 1; yellow <= area.right; ++yellow) {
      const std::optional<Point> at = ButtonAt(snapshot, yellow - origin.x, top - origin.y);
      if (!at) continue;
      const Point m{at->x + origin.x, at->y + origin.y};
      const bool excepted =
          except && std::abs(m.x - except->x) <= 3 && std::abs(m.y - except->y) < kOtherButtonDistance;
      if (Contains(area, m) && !excepted && PassesPrimaryMarkerChecks(capture, window, m)) return m;
    }
  }
  return std::nullopt;
}

}  // namespace zephyrin
