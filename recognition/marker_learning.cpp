#include "recognition/marker_learning.h"

#include <algorithm>
#include <cstdlib>

#include "pixels/bitmap_region.h"
#include "pixels/template_search.h"
#include "recognition/button_band.h"
#include "recognition/learnable_pictures.h"
#include "recognition/marker_lettering.h"
#include "recognition/marker_search.h"
#include "recognition/screen_probes.h"

namespace zephyrin {
namespace {

// More matches than this are not looked at: one beyond the expected place already disqualifies.
constexpr size_t kMatchesLooked = 4;
// A primary picture found this far above or below the anchor belongs to another button.
constexpr int32_t kOtherButtonDistance = 28;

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
