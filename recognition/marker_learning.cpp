#include "recognition/marker_learning.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "pixels/bitmap_region.h"
#include "pixels/template_search.h"
#include "recognition/learnable_pictures.h"
#include "recognition/marker_search.h"
#include "recognition/screen_probes.h"

namespace zephyrin {
namespace {

// More matches than this are not looked at: one beyond the expected place already disqualifies.
constexpr size_t kMatchesLooked = 4;
// A primary picture found this far above or below the anchor belongs to another button.
constexpr int32_t kOtherButtonDistance = 28;

// A button's band runs down at least this many rows and at most this many (a longer one is no
// button's): so the band of a point lies from 14 rows above it to 17 below.
constexpr int32_t kLeastBandRows = 17;
constexpr int32_t kMostBandRows = 32;
// The first of a point's band rows lies this far above it at the most and this far at the least.
constexpr int32_t kBandAbove = (kMostBandRows - 1 - 3 + 1) / 2 + 1;
constexpr int32_t kLeastBandAbove = (kLeastBandRows - 1 - 3) / 2;
// A third column left of the band's inner two belongs to it when it is this close to them in
// every channel; a glow or shade is not.
constexpr int kBandLikeness = 12;
constexpr Colour kFrameOrange = Rgb(255, 150, 0);

// Grey: the channels of every pixel this close to each other.
constexpr int kGreySpread = 8;


struct Rgb8 {
  int r = 0;
  int g = 0;
  int b = 0;
  int Sum() const { return r + g + b; }
  int Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  friend auto operator<=>(const Rgb8&, const Rgb8&) = default;
};

Rgb8 PixelAt(const Bitmap& picture, int32_t x, int32_t y) {
  const uint8_t* p = picture.TopRow(y) + static_cast<size_t>(x) * (picture.BitsPerPixel() / 8);
  return {p[2], p[1], p[0]};
}

bool Near(const Rgb8& a, const Rgb8& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

PixelSize SampleSize(MarkerFamily family) {
  PixelSize size;
  for (const int id : FamilyIds(family)) {
    const PixelSize s = *LearnablePictureSize(id);
    size = {std::max(size.width, s.width), std::max(size.height, s.height)};
  }
  return size;
}

// The inclusive rectangle of a picture of `size` whose found point (its centre) is `centre`.
Rect CentredOn(Point centre, PixelSize size) {
  const int32_t left = centre.x - size.width / 2;
  const int32_t top = centre.y - size.height / 2;
  return {left, top, left + size.width - 1, top + size.height - 1};
}

bool Inside(const Bitmap& snapshot, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right < snapshot.Width() && r.bottom < snapshot.Height();
}

bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

bool IsDirect(const Bitmap& snapshot) {
  return snapshot && (snapshot.BitsPerPixel() == 24 || snapshot.BitsPerPixel() == 32);
}

// Pictures are cut from a 24- or 32-bit snapshot of the whole window, read at window coordinates.
bool IsWholeWindow(const ScreenCapture& capture) {
  return capture.HoldsWholeWindow() && IsDirect(capture.WindowSnapshot());
}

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

// A letter's field and its stroke: the commonest colours of its darker and its lighter pixels
// (than the picture's mean), each covering at least 1 in N of it.
constexpr int kLetterShare = 8;
constexpr int kDarkGreen = 128;  // the green of a dark field is below this, of a light one not
constexpr int kPale = 160;       // every channel of a pale stroke is at least this

struct Lettering {
  Rgb8 field;
  Rgb8 stroke;
};

std::optional<Lettering> LetteringOf(const Bitmap& picture) {
  std::map<Rgb8, int> counts;
  int64_t sum = 0;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const Rgb8 pixel = PixelAt(picture, x, y);
      ++counts[pixel];
      sum += pixel.Sum();
    }
  }
  const int pixels = picture.Width() * picture.Height();
  const int64_t mean = sum / pixels;
  std::pair<Rgb8, int> field{{}, 0};
  std::pair<Rgb8, int> stroke{{}, 0};
  for (const auto& [colour, count] : counts) {
    auto& side = colour.Sum() < mean ? field : stroke;
    if (count > side.second) side = {colour, count};
  }
  if (field.second * kLetterShare < pixels || stroke.second * kLetterShare < pixels) return std::nullopt;
  return Lettering{field.first, stroke.first};
}

bool IsGreenish(const Rgb8& c) { return c.g > c.r && c.g > c.b; }

// As the game letters its screens: the anchor's letters light yellow on dark green, the small
// ones pale on green, or all in grey.
bool LooksLikeAnchorLetter(const Bitmap& picture) {
  const std::optional<Lettering> l = LetteringOf(picture);
  return l && IsGreenish(l->field) && l->field.g < kDarkGreen && l->stroke.r >= 200 && l->stroke.g >= 180 &&
         l->stroke.b + 60 <= l->stroke.g;
}

bool LooksLikeSmallLetter(const Bitmap& picture) {
  const std::optional<Lettering> l = LetteringOf(picture);
  if (!l || std::min({l->stroke.r, l->stroke.g, l->stroke.b}) < kPale) return false;
  if (l->field.Spread() <= kGreySpread) return l->stroke.Spread() <= kGreySpread;
  return IsGreenish(l->field) && l->field.g >= kDarkGreen;
}

class Cutter {
 public:
  Cutter(const ScreenCapture& capture, WindowHandle window, Point anchor)
      : capture_(capture), window_(window), anchor_(anchor), snapshot_(capture.WindowSnapshot()) {}

  // The family's sample centred on `centre`, if it lies in the snapshot, `fits` it, and each of
  // the family's pictures cut from it is found, searched with the family's tolerance, at
  // `centre` and only where `alsoAllowed` says.
  template <typename Fits, typename Allowed>
  void Take(MarkerFamily family, Point centre, Fits fits, Allowed alsoAllowed, std::vector<MarkerSample>& into) const {
    const Rect rect = CentredOn(centre, SampleSize(family));
    if (!Inside(snapshot_, rect)) return;
    Bitmap sample = To24Bits(CropBitmap(snapshot_, rect));
    if (!sample || !fits(sample)) return;
    const Rect whole{0, 0, snapshot_.Width() - 1, snapshot_.Height() - 1};
    for (const int id : FamilyIds(family)) {
      bool atCentre = false;
      const Bitmap picture = CutPicture(sample, id);
      for (const Point found : FindTemplateMatches(snapshot_, whole, picture, FamilyTolerance(family), kMatchesLooked)) {
        if (found == centre) {
          atCentre = true;
        } else if (!alsoAllowed(found)) {
          return;
        }
      }
      if (!atCentre) return;
    }
    into.push_back({family, std::move(sample)});
  }

  // A button at `m`: the anchor's, or a displaced "Play Again".
  void Button(Point m, std::vector<MarkerSample>& into) const {
    const Rect playAgainArea = OffsetRect(kGameOverSearchOffsets, anchor_);
    const auto anotherButton = [&](Point found) {
      return Contains(playAgainArea, found) && std::abs(found.y - m.y) >= kOtherButtonDistance &&
             PassesPrimaryMarkerChecks(capture_, window_, found);
    };
    Take(MarkerFamily::kPrimary, m, [](const Bitmap&) { return true; }, anotherButton, into);
  }

  void Letter(MarkerFamily family, Point centre, std::vector<MarkerSample>& into) const {
    Take(family, centre, family == MarkerFamily::kAnchorLetter ? LooksLikeAnchorLetter : LooksLikeSmallLetter, Nowhere,
         into);
  }

 private:
  static bool Nowhere(Point) { return false; }

  const ScreenCapture& capture_;
  WindowHandle window_;
  Point anchor_;
  const Bitmap& snapshot_;
};

}  // namespace

std::span<const int> FamilyIds(MarkerFamily family) {
  switch (family) {
    case MarkerFamily::kPrimary: return kPrimaryMarkerIds;
    case MarkerFamily::kAnchorLetter: return kSecondaryMarkerAIds;
    case MarkerFamily::kSmallLetter: break;
  }
  return kSecondaryMarkerBIds;
}

int FamilyTolerance(MarkerFamily family) {
  return family == MarkerFamily::kPrimary ? kPrimaryMarkerTolerance : kSecondaryMarkerTolerance;
}

Bitmap CutPicture(const Bitmap& sample, int id) {
  const Point centre{sample.Width() / 2, sample.Height() / 2};
  return To24Bits(CropBitmap(sample, CentredOn(centre, *LearnablePictureSize(id))));
}

bool IsGrey(const Bitmap& picture) {
  const std::optional<Lettering> lettering = LetteringOf(picture);
  return lettering && lettering->stroke.Spread() <= kGreySpread;
}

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

std::vector<MarkerSample> CutDisplacedButtonSample(const ScreenCapture& capture, WindowHandle window, Point anchor) {
  std::vector<MarkerSample> samples;
  if (!capture.ReadsSnapshot(window) || !IsWholeWindow(capture)) return samples;
  const std::optional<Point> edge = FindButtonEdge(capture, window, OffsetRect(kGameOverSearchOffsets, anchor), anchor);
  if (edge) Cutter(capture, window, anchor).Button(*edge, samples);
  return samples;
}

std::vector<MarkerSample> CutMarkerSamples(const ScreenCapture& capture, WindowHandle window, Point anchor) {
  std::vector<MarkerSample> samples;
  if (!capture.ReadsSnapshot(window) || !IsWholeWindow(capture)) return samples;
  const Cutter cutter(capture, window, anchor);
  if (PassesPrimaryMarkerChecks(capture, window, anchor)) {
    cutter.Button(anchor, samples);
  } else {
    cutter.Letter(MarkerFamily::kAnchorLetter, anchor, samples);
  }
  const Point small{anchor.x - kSecondaryMarkerBToAnchor.x, anchor.y - kSecondaryMarkerBToAnchor.y};
  cutter.Letter(MarkerFamily::kSmallLetter, small, samples);
  return samples;
}

}  // namespace zephyrin
