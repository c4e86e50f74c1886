/*
 * Copies a screen rectangle into a bitmap by blitting it strip by strip into a DIB section and
 * then copying the rows out. CaptureInto has FitStrip reuse or build the section; for each strip
 * it then blackens the rows, blits the part each monitor covers and moves the result to the
 * target. The strip's pixel pointer, width and row count are set together once everything has
 * succeeded, so after a failed fit the pointer is null and the next capture builds again.
 */
#include "platform/win32/screen_grabber.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zephyrin {
namespace {

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitor, LPARAM context) {
  reinterpret_cast<std::vector<RECT>*>(context)->push_back(*monitor);
  return TRUE;
}

// The monitors' rectangles in screen coordinates; the gaps between them hold no pixels.
std::vector<RECT> MonitorRects() {
  std::vector<RECT> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// A 24-bit top-down DIB: row 0 is stored first.
BITMAPINFO TopDownDib24(int32_t width, int32_t height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // The negative height is what makes the rows run top-down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

bool ScreenGrabber::FitStrip(int32_t width) {
  // A narrower request keeps the wider strip and its row count, so the row pitch must come from
  // stripWidth_, not from the requested width.
  if (stripBits_ && width <= stripWidth_) return true;
  // GDI does not delete a bitmap that is still selected into a context, so the selection ends
  // first.
  selected_.reset();
  strip_.Reset();
  stripBits_ = nullptr;
  if (!memory_) memory_ = MemoryDc(nullptr);
  if (!memory_) return false;
  // A width of 1920 gives 98304 / 1920 = 51 rows; a width beyond kStripPixels still gets one.
  const int32_t rows = std::max(1, kStripPixels / width);
  const BITMAPINFO info = TopDownDib24(width, rows);
  void* bits = nullptr;
  strip_.Reset(CreateDIBSection(memory_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!strip_ || !bits) {
    strip_.Reset();
    return false;
  }
  selected_.emplace(memory_.get(), strip_.get());
  if (!*selected_) {
    selected_.reset();
    strip_.Reset();
    return false;
  }
  stripBits_ = static_cast<uint8_t*>(bits);
  stripWidth_ = width;
  stripRows_ = rows;
  return true;
}

void ScreenGrabber::CaptureInto(Bitmap& target, int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) {
    target = Bitmap{};
    return;
  }
  const WindowDc screen(GetDesktopWindow());
  if (!screen || !FitStrip(width)) {
    target = Bitmap{};
    return;
  }
  if (!target || target.Width() != width || target.Height() != height || target.BitsPerPixel() != 24) {
    target = Bitmap::Create(width, height, 24);
    if (!target) return;
  }
  const std::vector<RECT> monitors = MonitorRects();
  const uint32_t stripPitch = Bitmap::RowPitchFor(stripWidth_, 24);
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  // 64-bit edges: left + width may pass the 32-bit range.
  const int64_t right = int64_t{left} + width;
  for (int32_t first = 0; first < height; first += stripRows_) {
    const int32_t rows = std::min(stripRows_, height - first);
    // Clears what the previous strip left behind, or the gaps between monitors would show it.
    for (int32_t row = 0; row < rows; ++row) std::memset(stripBits_ + row * size_t{stripPitch}, 0, rowBytes);
    const int64_t stripTop = int64_t{top} + first;
    const int64_t stripBottom = stripTop + rows;
    for (const RECT& monitor : monitors) {
      // With left = -100 and a monitor that begins at 0, x0 is 0 and the blit lands at column 100
      // of the strip.
      const int64_t x0 = std::max<int64_t>(left, monitor.left);
      const int64_t y0 = std::max<int64_t>(stripTop, monitor.top);
      const int64_t x1 = std::min<int64_t>(right, monitor.right);
      const int64_t y1 = std::min<int64_t>(stripBottom, monitor.bottom);
      if (x0 >= x1 || y0 >= y1) continue;
      BitBlt(memory_.get(), static_cast<int>(x0 - left), static_cast<int>(y0 - stripTop), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0), screen.get(), static_cast<int>(x0), static_cast<int>(y0), SRCCOPY);
    }
    // GDI may batch the blits; they must be finished before the section's memory is read directly.
    GdiFlush();
    for (int32_t row = 0; row < rows; ++row) {
      std::memcpy(target.TopRow(first + row), stripBits_ + row * size_t{stripPitch}, rowBytes);
    }
  }
}

}  // namespace zephyrin
