/*
 * Answers questions about pixels, such as hashes, template positions and colour counts, from one
 * of two sources. For the screen each call captures afresh; for any other window it reads the one
 * stored snapshot, so SnapshotWindow or SnapshotWindowPart has to run first. Callers give
 * inclusive rectangles in window coordinates, which InSnapshot shifts by the origin of the
 * captured part.
 */
#include "pixels/screen_capture.h"

#include <algorithm>

#include "pixels/bitmap_diff.h"
#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/colour_search.h"
#include "pixels/template_search.h"

namespace zephyrin {

// Loads anew at each call; Resource is the cached way.
Bitmap ScreenCapture::LoadBitmapResource(int resourceId) const { return resources_.LoadBitmap(resourceId); }

const Bitmap& ScreenCapture::Resource(int resourceId) const {
  Bitmap& kept = resourceCache_[resourceId];
  // An entry that is still null, after a failed load too, is tried again at the next request.
  if (!kept) kept = LoadBitmapResource(resourceId);
  return kept;
}

Bitmap ScreenCapture::CaptureScreenRect(WindowHandle window, const Rect& inclusive) const {
  const std::optional<PixelSize> size = CaptureSize(inclusive);
  if (!size) return {};
  Point origin;
  if (!IsScreen(window)) {
    const Rect frame = desktop_.WindowRect(window);
    // Window rectangles count from the frame's corner: with the frame at x 200, a left of 10 is
    // captured from 210.
    origin = {frame.left, frame.top};
  }
  return desktop_.CaptureScreen(inclusive.left + origin.x, inclusive.top + origin.y, size->width, size->height);
}

// After a snapshot of the part starting at (40, 30), window point (50, 60) is snapshot point (10,
// 30).
Rect ScreenCapture::InSnapshot(const Rect& inclusive) const {
  return {inclusive.left - origin_.x, inclusive.top - origin_.y, inclusive.right - origin_.x,
          inclusive.bottom - origin_.y};
}

Bitmap ScreenCapture::CaptureRect(WindowHandle window, const Rect& inclusive) const {
  if (IsScreen(window)) return CaptureScreenRect(window, inclusive);
  // The handle only tells screen from window here; the pixels are those of the latest snapshot,
  // whichever window it was taken from.
  return CropBitmap(snapshot_, InSnapshot(inclusive));
}

void ScreenCapture::SnapshotWindow(WindowHandle window) {
  const Rect frame = desktop_.WindowRect(window);
  SnapshotWindowPart(window, {0, 0, frame.right - frame.left, frame.bottom - frame.top});
  // Set last, because SnapshotWindowPart clears it.
  whole_ = true;
}

void ScreenCapture::SnapshotWindowPart(WindowHandle window, const Rect& inclusive) {
  const Rect frame = desktop_.WindowRect(window);
  const std::optional<PixelSize> size = CaptureSize(inclusive);
  origin_ = {inclusive.left, inclusive.top};
  whole_ = false;
  if (!size) {
    // Drops the previous picture, which would otherwise be read with the new origin.
    snapshot_ = Bitmap{};
    return;
  }
  desktop_.CaptureScreenInto(snapshot_, frame.left + inclusive.left, frame.top + inclusive.top, size->width,
                             size->height);
}

uint32_t ScreenCapture::RegionHash(WindowHandle window, const Rect& inclusive) const {
  // The snapshot is hashed in place: no crop is made.
  return IsScreen(window) ? HashBitmap(CaptureScreenRect(window, inclusive))
                          : HashBitmapRegion(snapshot_, InSnapshot(inclusive));
}

std::optional<Point> ScreenCapture::ProbeRegion(WindowHandle window, uint32_t expected, const Rect& inclusive) const {
  if (RegionHash(window, inclusive) != expected) return std::nullopt;
  // In 64 bits: the rectangle of an empty capture may span more than 32 bits hold.
  return Point{static_cast<int32_t>(inclusive.left + (int64_t{inclusive.right} - inclusive.left + 1) / 2),
               static_cast<int32_t>(inclusive.top + (int64_t{inclusive.bottom} - inclusive.top + 1) / 2)};
}

std::optional<Point> ScreenCapture::FindTemplate(WindowHandle window, const Bitmap& pattern, const Rect& inclusive,
                                                 int tolerance) const {
  std::optional<Point> found;
  if (IsScreen(window)) {
    found = FindTemplateInBitmap(CaptureScreenRect(window, inclusive), pattern, tolerance);
  } else {
    found = FindTemplateIn(snapshot_, InSnapshot(inclusive), pattern, tolerance);
  }
  // Both searches count from the region's corner: a match at (4, 7) in a region starting at (50,
  // 60) becomes (54, 67).
  if (found) *found = Point{found->x + inclusive.left, found->y + inclusive.top};
  return found;
}

std::optional<Point> ScreenCapture::FindTemplateResource(WindowHandle window, int resourceId,
                                                         const Rect& inclusive, int tolerance) const {
  return FindTemplate(window, Resource(resourceId), inclusive, tolerance);
}

int ScreenCapture::CountColour(WindowHandle window, Colour colour, const Rect& inclusive, int tolerance) const {
  if (!IsScreen(window)) {
    // Only what the snapshot shows is counted: the part of a region beyond the game window (or the
    // part of it captured) holds no picture, and its black filling must not pass for black pixels.
    const Rect region = InSnapshot(inclusive);
    // In a snapshot 200 wide, columns -5 to 210 shrink to 0 to 199.
    const Rect shown{std::max(region.left, 0), std::max(region.top, 0), std::min(region.right, snapshot_.Width() - 1),
                     std::min(region.bottom, snapshot_.Height() - 1)};
    return CountColourInBitmap(snapshot_, colour, shown, tolerance);
  }
  const Bitmap capture = CaptureScreenRect(window, inclusive);
  // The capture has its own coordinates, so the whole of it is counted from (0, 0) rather than
  // from the region's corner.
  return CountColourInBitmap(capture, colour, Rect{0, 0, capture.Width() - 1, capture.Height() - 1}, tolerance);
}

Bitmap ScreenCapture::DiffAgainstResource(int resourceId, const Bitmap& bitmap, int32_t threshold, int32_t xOffset,
                                          int32_t yOffset) const {
  return DiffAgainstBitmap(Resource(resourceId), bitmap, threshold, xOffset, yOffset);
}

}  // namespace zephyrin
