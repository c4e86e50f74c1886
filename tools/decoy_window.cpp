#include "tools/decoy_window.h"

#include <algorithm>
#include <cstring>

namespace zephyrin {
namespace {

// Where the picture's first pixel sits in the window along one axis, before scrolling.
int32_t Placement(int32_t pictureLength, int32_t windowLength) {
  return pictureLength >= windowLength ? 0 : (windowLength - pictureLength) / 2;
}

}  // namespace

Bitmap ShowInWindow(const Bitmap& picture, PixelSize window, Point scroll, Backdrop backdrop) {
  Bitmap shown = Bitmap::Create(window.width, window.height, 24);
  const int32_t left = Placement(picture.Width(), window.width) - scroll.x;
  const int32_t top = Placement(picture.Height(), window.height) - scroll.y;
  // The window columns the picture covers, and the picture column of the first.
  const int32_t firstColumn = std::max(0, left);
  const int32_t endColumn = std::min(window.width, left + picture.Width());
  for (int32_t y = 0; y < window.height; ++y) {
    uint8_t* row = shown.TopRow(y);
    for (int32_t x = 0; x < window.width; ++x) {
      row[3 * x] = backdrop.blue;
      row[3 * x + 1] = backdrop.green;
      row[3 * x + 2] = backdrop.red;
    }
    const int32_t pictureRow = y - top;
    if (pictureRow < 0 || pictureRow >= picture.Height() || firstColumn >= endColumn) continue;
    std::memcpy(row + 3 * firstColumn, picture.TopRow(pictureRow) + 3 * (firstColumn - left),
                3 * static_cast<size_t>(endColumn - firstColumn));
  }
  return shown;
}

}  // namespace zephyrin
