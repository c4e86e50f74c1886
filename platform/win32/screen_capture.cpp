/*
 * Pays for a fresh context and strip on each call, both freed before the pixels are returned.
 */
#include "platform/win32/screen_capture.h"

#include "platform/win32/screen_grabber.h"

namespace zephyrin {

Bitmap CaptureScreenPixels(int32_t left, int32_t top, int32_t width, int32_t height) {
  Bitmap result;
  ScreenGrabber().CaptureInto(result, left, top, width, height);
  return result;
}

}  // namespace zephyrin
