/*
 * Picks the picture's source by scale: the embedded resource at the base dpi, otherwise a freshly
 * drawn bitmap turned into a DIB section.
 */
#include "chrome/win32/scaled_picture.h"

#include "chrome/win32/dib_bitmap.h"
#include "platform/dpi.h"
#include "resources/art/scaled_chrome.h"

namespace zephyrin {

bool LoadScaledPicture(CBitmap& into, int resourceId, int32_t dpi) {
  if (dpi == kBaseDpi) return into.Load(resourceId);
  into.Attach(CreateDibSection(DrawChromePicture(resourceId, dpi)));
  return static_cast<bool>(into);
}

}  // namespace zephyrin
