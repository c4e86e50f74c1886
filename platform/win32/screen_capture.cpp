#include "platform/win32/screen_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win32/dib24.h"
#include "platform/win32/gdi_handles.h"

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

}  // namespace

Bitmap CaptureScreenPixels(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  const WindowDc screen(GetDesktopWindow());
  if (!screen) return {};
  const BITMAPINFO info = Dib24Info(width, height);
  void* bits = nullptr;
  const OwnedBitmap dib(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib || !bits) return {};
  const MemoryDc memory(screen.get());
  if (!memory) return {};
  Bitmap result = Bitmap::Create(width, height, 24);
  if (!result) return {};
  std::memset(bits, 0, result.SizeBytes());
  {
    const SelectedObject selected(memory.get(), dib.get());
    if (!selected) return {};
    // 64-bit edges: left + width may pass the 32-bit range.
    const int64_t right = int64_t{left} + width;
    const int64_t bottom = int64_t{top} + height;
    for (const RECT& monitor : MonitorRects()) {
      const int64_t x0 = std::max<int64_t>(left, monitor.left);
      const int64_t y0 = std::max<int64_t>(top, monitor.top);
      const int64_t x1 = std::min<int64_t>(right, monitor.right);
      const int64_t y1 = std::min<int64_t>(bottom, monitor.bottom);
      if (x0 >= x1 || y0 >= y1) continue;
      BitBlt(memory.get(), static_cast<int>(x0 - left), static_cast<int>(y0 - top), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0), screen.get(), static_cast<int>(x0), static_cast<int>(y0), SRCCOPY);
    }
    GdiFlush();
  }
  // A DIB section's rows are padded to four bytes, like Bitmap's.
  std::memcpy(result.Bits(), bits, result.SizeBytes());
  return result;
}

}  // namespace zephyrin
