#pragma once
// The marker pictures that fix the anchor, and the verified search for the primary one.
//
// The primary marker is a thin slice of the left edge of the game's orange-framed button; the
// two secondary families are small crops of the game's lettering, searched when the button is
// not on screen. Found points are the centres of the matches, in game-window coordinates.
#include <optional>
#include <span>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {

// Bitmap resources, in search order.
inline constexpr std::span<const int> kPrimaryMarkerIds = resource::kPrimaryMarkers;
inline constexpr std::span<const int> kSecondaryMarkerAIds = resource::kSecondaryMarkersA;
inline constexpr std::span<const int> kSecondaryMarkerBIds = resource::kSecondaryMarkersB;
// The anchor lies this far from a secondary-B marker's found point.
inline constexpr Point kSecondaryMarkerBToAnchor{-98, 4};

// The template tolerance of the primary-marker search (also that of its frame check); the
// secondary markers are searched exactly.
inline constexpr int kPrimaryMarkerTolerance = 35;
inline constexpr int kSecondaryMarkerTolerance = 0;

// The first of the pictures found in the rectangle (inclusive) with the tolerance; nothing when
// none is.
std::optional<Point> FindFirstMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                     std::span<const int> resourceIds, int tolerance);

// What a search for the anchor's markers in `area` reads of the window: the area, and around a
// primary marker found in it the places of the button's caption and frame.
Rect MarkerSearchReach(const Rect& area);

// Whether the button's dark caption lies to the right of the point M and its orange frame below
// or above it: the checks a found primary marker must pass.
bool PassesPrimaryMarkerChecks(const ScreenCapture& capture, WindowHandle window, Point m);

// Looks for the primary marker pictures in the rectangle, and checks that the button's dark
// caption lies to the right of the found point M and its orange frame below or above it.
// `found` receives M whenever a picture is found, also when the checks fail.
bool FindPrimaryMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area, Point& found);

// The anchor found by one search of a rectangle, and whether the primary marker gave it.
struct AnchorFound {
  Point anchor;
  bool primary = false;
};

// Looks for the anchor in the rectangle: the verified primary marker, else the first secondary-A
// picture (the anchor is its found point), else the first secondary-B picture (the anchor lies
// kSecondaryMarkerBToAnchor off it). `lastMarker` receives every found point, also that of a
// primary marker that fails its checks when nothing else is found.
std::optional<AnchorFound> FindAnchorMarker(const ScreenCapture& capture, WindowHandle window, const Rect& area,
                                            Point& lastMarker);

}  // namespace zephyrin
