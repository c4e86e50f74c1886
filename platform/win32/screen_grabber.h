#pragma once
// Copies of the screen's pixels, taken through one memory context and one strip-sized DIB section
// that live from one capture to the next.
//
// A capture is taken in strips of at most kStripPixels pixels, back to back. Under Wine a single
// blit of more than about half a megabyte of the display's pixels costs several times as much per
// pixel as smaller ones (every such blit maps fresh memory for its buffers), so a big rectangle is
// cheapest as several small blits. The strips are separate requests to the display: a window that
// repaints while a capture is being taken may show its old picture in one strip and its new one in
// the next, as it would if it repainted in the middle of one look's reads.
#include <cstdint>
#include <optional>

#include "platform/bitmap.h"
#include "platform/win32/gdi_handles.h"

namespace zephyrin {

class ScreenGrabber {
 public:
  // The most pixels one blit moves: 384 KB at the display's 32 bits a pixel.
  static constexpr int32_t kStripPixels = 96 * 1024;

  ScreenGrabber() = default;
  ScreenGrabber(const ScreenGrabber&) = delete;
  ScreenGrabber& operator=(const ScreenGrabber&) = delete;

  // width x height pixels from (left, top) in screen coordinates into `target` as a 24-bit
  // bitmap, in the target's own storage when its size and depth already fit. Pixels that lie on
  // no monitor are black. A non-positive size, or a system that refuses, leaves the null bitmap.
  void CaptureInto(Bitmap& target, int32_t left, int32_t top, int32_t width, int32_t height);

 private:
  // Makes the strip at least `width` pixels wide; false when the system refuses.
  bool FitStrip(int32_t width);

  // Declared in this order so that the strip is deselected before it is deleted, and deleted
  // before its context.
  MemoryDc memory_{nullptr};
  OwnedBitmap strip_;
  std::optional<SelectedObject> selected_;
  uint8_t* stripBits_ = nullptr;
  int32_t stripWidth_ = 0;
  int32_t stripRows_ = 0;
};

}  // namespace zephyrin
