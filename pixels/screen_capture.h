#pragma once
// Screen capture and region probes over the desktop and resource ports.
//
// A ScreenCapture belongs to the game reader. It owns the window snapshot: one picture of the
// game window from which every probe of a look crops, so all probes see the same moment.
//
// Rectangles are inclusive (right - left + 1 columns). A window handle only chooses the source:
// the desktop window means the screen, in screen coordinates; any other window means the
// snapshot, in coordinates relative to the game window's outer top-left corner. Inverted
// rectangles capture the null bitmap, which every test treats as an empty picture.
//
// Operations that need neither the ports nor the snapshot are free functions: CropBitmap and
// BitmapSize (bitmap_region.h), HashBitmap (bitmap_hash.h), FindTemplateInBitmap
// (template_search.h), CountColourInBitmap and FindColour (colour_search.h), IsolateColour
// (colour_isolation.h), DiffAgainstBitmap (bitmap_diff.h).
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "platform/resources.h"

namespace zephyrin {

class ScreenCapture {
 public:
  ScreenCapture(const Desktop& desktop, const Resources& resources) : desktop_(desktop), resources_(resources) {}
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  // The program's bitmap resource with that id, or null.
  Bitmap LoadBitmapResource(int resourceId) const;
  // The picture in use for a resource id: one set with UsePicture, else the program's resource,
  // loaded once and kept. The reference stays valid until the next UsePicture of that id. A
  // resource that is not there is asked for again.
  const Bitmap& Resource(int resourceId) const;
  // From now on `picture` stands for the resource (a picture learned from the game's screen).
  void UsePicture(int resourceId, Bitmap picture) { resourceCache_[resourceId] = std::move(picture); }

  // Whether captures for `window` are crops of the snapshot (any window but the desktop's).
  bool ReadsSnapshot(WindowHandle window) const { return !IsScreen(window); }

  // The screen's pixels of the inclusive rectangle, in the display's format. The rectangle is in
  // screen coordinates for the desktop window and relative to the window's outer top-left corner
  // for any other window.
  Bitmap CaptureScreenRect(WindowHandle window, const Rect& inclusive) const;
  // The desktop window: CaptureScreenRect. Any other window: a crop of the snapshot.
  Bitmap CaptureRect(WindowHandle window, const Rect& inclusive) const;

  // Replaces the snapshot with a capture of the window's screen rectangle, its right and bottom
  // taken as inclusive: an 800 x 600 window gives an 801 x 601 snapshot.
  void SnapshotWindow(WindowHandle window);
  // Replaces the snapshot with a capture of a part of the window only (an inclusive rectangle in
  // window coordinates): a search that reads no more costs no more. Reads of the snapshot keep
  // window coordinates; outside the part it holds nothing (black, and no pixel for the counts).
  void SnapshotWindowPart(WindowHandle window, const Rect& inclusive);
  const Bitmap& WindowSnapshot() const { return snapshot_; }
  // The window point of the snapshot's top-left pixel: (0, 0) for a snapshot of the whole window.
  Point SnapshotOrigin() const { return origin_; }
  // Whether the snapshot was taken of the whole window (SnapshotWindow), not of a part of it.
  bool HoldsWholeWindow() const { return whole_; }

  // The PixelHash of the rectangle's capture (HashBitmap of CaptureRect, the snapshot hashed in place).
  uint32_t RegionHash(WindowHandle window, const Rect& inclusive) const;

  // Whether the rectangle's PixelHash is `expected`; on a match, the rectangle's centre
  // (left + (right - left + 1) / 2, top + (bottom - top + 1) / 2).
  std::optional<Point> ProbeRegion(WindowHandle window, uint32_t expected, const Rect& inclusive) const;

  // The centre of the first occurrence of the template in the rectangle, in the rectangle's own
  // coordinate system (window-relative for the snapshot); pixels match when each channel differs
  // by at most `tolerance`.
  std::optional<Point> FindTemplate(WindowHandle window, const Bitmap& pattern, const Rect& inclusive,
                                    int tolerance) const;
  std::optional<Point> FindTemplateResource(WindowHandle window, int resourceId, const Rect& inclusive,
                                            int tolerance) const;

  // The number of pixels of the rectangle's capture within `tolerance` of the colour. Of the
  // snapshot only the pixels it holds count: a rectangle reaching past the game window counts
  // nothing there, whatever the colour.
  int CountColour(WindowHandle window, Colour colour, const Rect& inclusive, int tolerance) const;

  // The resource's picture XORed with `bitmap` (see DiffAgainstBitmap); the resource's size.
  Bitmap DiffAgainstResource(int resourceId, const Bitmap& bitmap, int32_t threshold, int32_t xOffset,
                             int32_t yOffset) const;

 private:
  bool IsScreen(WindowHandle window) const { return window == desktop_.DesktopWindow(); }

  const Desktop& desktop_;
  const Resources& resources_;
  // The rectangle in the snapshot's own coordinates.
  Rect InSnapshot(const Rect& inclusive) const;

  Bitmap snapshot_;
  Point origin_;
  bool whole_ = false;
  mutable std::map<int, Bitmap> resourceCache_;
};

}  // namespace zephyrin
