/*
 * Searches a rectangle of the window for marker pictures and turns the first accepted match into
 * the anchor. The primary pictures come first and are matched loosely, so a match counts only when
 * enough dark text and orange frame pixels lie at fixed offsets from it. Failing that, the two
 * secondary families are tried in turn, exactly and without further checks. The offsets reach
 * outside the searched rectangle, so a snapshot of part of the window must cover
 * MarkerSearchReach.
 */
#include "recognition/marker_search.h"

#include <algorithm>

namespace zephyrin {
namespace {

// The caption: dark text, grey or black, right of the marker.
constexpr Rect kCaptionOffsets{35, -8, 140, 10};
constexpr Colour kCaptionGrey = Rgb(33, 33, 33);
constexpr Colour kCaptionBlack = Rgb(0, 0, 0);
constexpr int kCaptionTolerance = 5;
constexpr int kCaptionMinimum = 50;

// The orange frame: below the marker, or else above it.
constexpr Rect kFrameBelowOffsets{20, 12, 30, 28};
constexpr Rect kFrameAboveOffsets{20, -23, 30, -7};
constexpr Colour kFrameOrange = Rgb(255, 150, 0);
constexpr int kFrameMinimum = 10;

constexpr Rect Around(Point m, const Rect& offsets) {
  return {m.x + offsets.left, m.y + offsets.top, m.x + offsets.right, m.y + offsets.bottom};
}

bool HasCaption(const ScreenCapture& capture, WindowHandle window, Point m) {
  const Rect caption = Around(m, kCaptionOffsets);
  // Grey and black are counted separately and not added up: 30 pixels of each fail, 50 of either
  // one pass.
  return capture.CountColour(window, kCaptionGrey, caption, kCaptionTolerance) >= kCaptionMinimum ||
         capture.CountColour(window, kCaptionBlack, caption, kCaptionTolerance) >= kCaptionMinimum;
}

bool HasFrame(const ScreenCapture& capture, WindowHandle window, Point m) {
  constexpr int tolerance = kPrimaryMarkerTolerance;
  return capture.CountColour(window, kFrameOrange, Around(m, kFrameBelowOffsets), tolerance) >=
             kFrameMinimum ||
         capture.CountColour(window, kFrameOrange, Around(m, kFrameAboveOffsets), tolerance) >= kFrameMinimum;
}

}  // namespace

Rect MarkerSearchReach(const Rect& area) {
  const Rect reach[] = {kCaptionOffsets, kFrameBelowOffsets, kFrameAboveOffsets};
  // Starting from the area itself keeps it covered where offsets point inward. For {0, 0, 200,
  // 100} the result is {0, -23, 340, 128}: the top comes from the frame above, the right from the
  // caption, the bottom from the frame below.
  Rect read = area;
  for (const Rect& offsets : reach) {
    read.left = std::min(read.left, area.left + offsets.left);
    read.top = std::min(read.top, area.top + offsets.top);
    read.right = std::max(read.right, area.right + offsets.right);
    read.bottom = std::max(read.bottom, area.bottom + offsets.bottom);
  }
  return read;
}

bool PassesPrimaryMarkerChecks(const ScreenCapture& capture, WindowHandle window, Point m) {
  return HasCaption(capture, window, m) && HasFrame(capture, window, m);
}

std::optional<Point> FindFirstMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                     std::span<const int> resourceIds, int tolerance) {
  // The order of the ids decides, not the place on screen: a later picture is searched only when
  // the earlier ones are nowhere in the area.
  for (const int id : resourceIds) {
    if (const std::optional<Point> found = capture.FindTemplateResource(window, id, area, tolerance)) return found;
  }
  return std::nullopt;
}

bool FindPrimaryMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area, Point& found) {
  const std::optional<Point> marker = FindFirstMarker(capture, window, area, kPrimaryMarkerIds, kPrimaryMarkerTolerance);
  if (!marker) return false;
  found = *marker;
  // Only this one match is checked; when it fails, no further primary picture is tried.
  return PassesPrimaryMarkerChecks(capture, window, *marker);
}

std::optional<AnchorFound> FindAnchorMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                            Point& lastMarker) {
  if (FindPrimaryMarker(capture, window, area, lastMarker)) return AnchorFound{lastMarker, true};
  if (const std::optional<Point> found = FindFirstMarker(capture, window, area, kSecondaryMarkerAIds, kSecondaryMarkerTolerance)) {
    lastMarker = *found;
    return AnchorFound{*found, false};
  }
  if (const std::optional<Point> found = FindFirstMarker(capture, window, area, kSecondaryMarkerBIds, kSecondaryMarkerTolerance)) {
    lastMarker = *found;
    // A match at (300, 200) gives the anchor (202, 204), while lastMarker keeps (300, 200).
    return AnchorFound{{found->x + kSecondaryMarkerBToAnchor.x, found->y + kSecondaryMarkerBToAnchor.y}, false};
  }
  return std::nullopt;
}

}  // namespace zephyrin
