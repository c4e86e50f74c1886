#include "recognition/marker_learning.h"

#include <algorithm>
#include <cstdlib>

#include "pixels/bitmap_region.h"
#include "pixels/template_search.h"
#include "recognition/learnable_pictures.h"
#include "recognition/marker_search.h"
#include "recognition/region_table.h"
#include "recognition/screen_probes.h"
#include "recognition/signature_positions.h"

namespace zephyrin {
namespace {

// The anchor button's first look, a second look of it, and the displaced "Play Again".
constexpr int kAnchorLookId = kPrimaryMarkerIds[0];
constexpr int kSecondAnchorLookId = kPrimaryMarkerIds[2];
constexpr int kDisplacedLookId = kPrimaryMarkerIds[1];

// More matches than this are not looked at: one beyond the expected place already disqualifies.
constexpr size_t kMatchesLooked = 4;
// A primary picture found this far above or below the anchor belongs to another button.
constexpr int32_t kOtherButtonDistance = 28;

// Where a button's frame lies from its found point: the left edge's column and the top's row;
// the caption and frame checks look further right.
constexpr int32_t kEdgeColumn = -3;
constexpr int32_t kTopRow = -12;
constexpr int32_t kEdgeRows = 8;           // the edge is checked this far above and below the point
constexpr Point kTopSpan{10, 40};          // the top is checked over these columns right of it
constexpr Colour kFrameOrange = Rgb(255, 150, 0);

enum class ScreenKind { kAnchorButton, kRoundEnd, kGameOver, kBoard, kOther };

// Whether the probe's region shows its picture at the anchor, by the hash values alone.
bool Shows(const ScreenCapture& capture, WindowHandle window, Point anchor, size_t position) {
  const ProbeSpec& probe = kProbeTable[position];
  const uint32_t hash = capture.RegionHash(window, OffsetRect(probe.offsets, anchor));
  for (size_t i = 0; i < probe.hashCount; ++i) {
    if (hash == probe.hashes[i]) return true;
  }
  return false;
}

bool ShowsBoardElement(const ScreenCapture& capture, WindowHandle window, Point anchor) {
  // The board ready, a popup's small button (1 .. 10 but the round end's 4), a corner button.
  for (size_t position = 1; position <= position::kBoardReady; ++position) {
    if (position == position::kRoundEnd || position == position::kPlayAgain) continue;
    if (Shows(capture, window, anchor, position)) return true;
  }
  for (const size_t corner : {position::kGatedCornerButton, position::kCornerButton, position::kCornerSequence}) {
    if (Shows(capture, window, anchor, corner)) return true;
  }
  return false;
}

bool IsDirect(const Bitmap& snapshot) {
  return snapshot && (snapshot.BitsPerPixel() == 24 || snapshot.BitsPerPixel() == 32);
}

// Pictures are cut from a 24- or 32-bit snapshot of the whole window, read at window coordinates.
bool IsWholeWindow(const ScreenCapture& capture) {
  return capture.HoldsWholeWindow() && IsDirect(capture.WindowSnapshot());
}

bool Orange(const Bitmap& snapshot, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= snapshot.Width() || y >= snapshot.Height()) return false;
  const uint8_t* pixel = snapshot.TopRow(y) + static_cast<size_t>(x) * (snapshot.BitsPerPixel() / 8);
  const auto near = [](uint8_t value, uint8_t target) {
    return std::abs(static_cast<int>(value) - target) <= kPrimaryMarkerTolerance;
  };
  return near(pixel[0], BlueOf(kFrameOrange)) && near(pixel[1], GreenOf(kFrameOrange)) &&
         near(pixel[2], RedOf(kFrameOrange));
}

bool IsButtonEdge(const Bitmap& snapshot, Point m) {
  const int32_t edge = m.x + kEdgeColumn;
  const int32_t top = m.y + kTopRow;
  if (!Orange(snapshot, edge, m.y) || Orange(snapshot, edge - 1, m.y)) return false;
  for (int32_t y = m.y - kEdgeRows; y <= m.y + kEdgeRows; ++y) {
    if (!Orange(snapshot, edge, y) || Orange(snapshot, edge - 1, y)) return false;
  }
  for (int32_t x = m.x + kTopSpan.x; x <= m.x + kTopSpan.y; ++x) {
    if (!Orange(snapshot, x, top) || Orange(snapshot, x, top - 1)) return false;
  }
  return true;
}

ScreenKind KindOf(const ScreenCapture& capture, WindowHandle window, Point anchor) {
  if (Shows(capture, window, anchor, position::kStartButton)) return ScreenKind::kAnchorButton;
  if (Shows(capture, window, anchor, position::kRoundEnd)) return ScreenKind::kRoundEnd;
  if (Shows(capture, window, anchor, position::kPlayAgain)) return ScreenKind::kGameOver;
  if (ShowsBoardElement(capture, window, anchor)) return ScreenKind::kBoard;
  // "Play Again" drawn away from its place, a button of the anchor button's kind.
  const Rect playAgainArea = OffsetRect(kGameOverSearchOffsets, anchor);
  Point found;
  if (FindPrimaryMarker(capture, window, playAgainArea, found) || FindButtonEdge(capture, window, playAgainArea)) {
    return ScreenKind::kGameOver;
  }
  return ScreenKind::kOther;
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

bool IsGrey(const Bitmap& picture) {
  for (int32_t y = 0; y < picture.Height(); ++y) {
    const uint8_t* pixel = picture.TopRow(y);
    for (int32_t x = 0; x < picture.Width(); ++x, pixel += 3) {
      if (pixel[0] != pixel[1] || pixel[1] != pixel[2]) return false;
    }
  }
  return true;
}

class Cutter {
 public:
  Cutter(const ScreenCapture& capture, WindowHandle window, Point anchor)
      : capture_(capture), window_(window), anchor_(anchor), snapshot_(capture.WindowSnapshot()) {}

  // The picture of `id` centred on `centre`, if it lies in the snapshot and is found, searched
  // with `tolerance`, at `centre` and only where `alsoAllowed` says.
  template <typename Allowed>
  bool Take(int id, Point centre, int tolerance, Allowed alsoAllowed, std::vector<LearnedPicture>& into) const {
    const Rect rect = CentredOn(centre, *LearnablePictureSize(id));
    if (!Inside(snapshot_, rect)) return false;
    Bitmap picture = To24Bits(CropBitmap(snapshot_, rect));
    if (!picture) return false;
    const Rect whole{0, 0, snapshot_.Width() - 1, snapshot_.Height() - 1};
    bool atCentre = false;
    for (const Point found : FindTemplateMatches(snapshot_, whole, picture, tolerance, kMatchesLooked)) {
      if (found == centre) {
        atCentre = true;
      } else if (!alsoAllowed(found)) {
        return false;
      }
    }
    if (!atCentre) return false;
    into.push_back({id, std::move(picture)});
    return true;
  }

  void PrimaryPicture(int id, std::vector<LearnedPicture>& into) const {
    if (!PassesPrimaryMarkerChecks(capture_, window_, anchor_)) return;
    const Rect playAgainArea = OffsetRect(kGameOverSearchOffsets, anchor_);
    const auto anotherButton = [&](Point found) {
      return Contains(playAgainArea, found) && std::abs(found.y - anchor_.y) >= kOtherButtonDistance &&
             PassesPrimaryMarkerChecks(capture_, window_, found);
    };
    Take(id, anchor_, kPrimaryMarkerTolerance, anotherButton, into);
  }

  // The displaced button's look, in the primary picture kept for it.
  void DisplacedButton(Point m, std::vector<LearnedPicture>& into) const {
    Take(kDisplacedLookId, m, kPrimaryMarkerTolerance, Nowhere, into);
  }

  void AnchorLetter(int id, std::vector<LearnedPicture>& into) const {
    Take(id, anchor_, kSecondaryMarkerTolerance, Nowhere, into);
  }

  void SmallLetter(bool roundEnd, std::vector<LearnedPicture>& into) const {
    const Point centre{anchor_.x - kSecondaryMarkerBToAnchor.x, anchor_.y - kSecondaryMarkerBToAnchor.y};
    // The round end's letter, greyed after a round of nothing; the round intro's.
    const int id = roundEnd ? kSecondaryMarkerBIds[0] : kSecondaryMarkerBIds[2];
    if (!Take(id, centre, kSecondaryMarkerTolerance, Nowhere, into)) return;
    if (roundEnd && IsGrey(into.back().picture)) into.back().id = kSecondaryMarkerBIds[1];
  }

 private:
  static bool Nowhere(Point) { return false; }

  const ScreenCapture& capture_;
  WindowHandle window_;
  Point anchor_;
  const Bitmap& snapshot_;
};

}  // namespace

Rect ButtonEdgeSearchReach(const Rect& area) {
  const Rect edge{area.left + kEdgeColumn - 1, area.top - kEdgeRows, area.right + kEdgeColumn,
                  area.bottom + kEdgeRows};
  const Rect top{area.left + kTopSpan.x, area.top + kTopRow - 1, area.right + kTopSpan.y, area.bottom + kTopRow};
  const Rect checks = MarkerSearchReach(area);
  return {std::min({edge.left, top.left, checks.left}), std::min({edge.top, top.top, checks.top}),
          std::max({edge.right, top.right, checks.right}), std::max({edge.bottom, top.bottom, checks.bottom})};
}

std::optional<Point> FindButtonEdge(const ScreenCapture& capture, WindowHandle window, const Rect& area) {
  const Bitmap& snapshot = capture.WindowSnapshot();
  if (!capture.ReadsSnapshot(window) || !IsDirect(snapshot)) return std::nullopt;
  // The edge is read in the snapshot's own coordinates, wherever in the window it begins.
  const Point origin = capture.SnapshotOrigin();
  for (int32_t y = area.top; y <= area.bottom; ++y) {
    for (int32_t x = area.left; x <= area.right; ++x) {
      const Point m{x, y};
      if (IsButtonEdge(snapshot, {x - origin.x, y - origin.y}) && PassesPrimaryMarkerChecks(capture, window, m)) {
        return m;
      }
    }
  }
  return std::nullopt;
}

std::vector<LearnedPicture> CutDisplacedButtonPicture(const ScreenCapture& capture, WindowHandle window,
                                                      Point anchor) {
  std::vector<LearnedPicture> learned;
  if (!capture.ReadsSnapshot(window) || !IsWholeWindow(capture)) return learned;
  const std::optional<Point> edge = FindButtonEdge(capture, window, OffsetRect(kGameOverSearchOffsets, anchor));
  if (edge) Cutter(capture, window, anchor).DisplacedButton(*edge, learned);
  return learned;
}

std::vector<LearnedPicture> CutMarkerPictures(const ScreenCapture& capture, WindowHandle window, Point anchor,
                                              bool anchorLookKnown) {
  std::vector<LearnedPicture> learned;
  if (!capture.ReadsSnapshot(window) || !IsWholeWindow(capture)) return learned;
  const Cutter cutter(capture, window, anchor);
  switch (KindOf(capture, window, anchor)) {
    case ScreenKind::kAnchorButton:
      cutter.PrimaryPicture(anchorLookKnown ? kSecondAnchorLookId : kAnchorLookId, learned);
      break;
    case ScreenKind::kBoard: cutter.AnchorLetter(kSecondaryMarkerAIds[0], learned); break;
    case ScreenKind::kGameOver: cutter.AnchorLetter(kSecondaryMarkerAIds[1], learned); break;
    case ScreenKind::kRoundEnd: cutter.SmallLetter(true, learned); break;
    case ScreenKind::kOther: cutter.SmallLetter(false, learned); break;
  }
  return learned;
}

}  // namespace zephyrin
