/*
 * Writes and reads pixels through TopRow, which counts rows from the top; the colour bytes of a
 * pixel lie in the order blue, green, red.
 */
#include "platform/sim/sim_paint.h"

#include <cstring>

#include "platform/sim/sim_rect.h"

namespace zephyrin {

void FillRect(Bitmap& bitmap, const Rect& area, Colour colour) {
  if (!bitmap || bitmap.BitsPerPixel() != 24) return;
  // Clipping keeps every write inside the bitmap; an area wholly outside comes out empty and is
  // dropped on the next line.
  const Rect r = sim_rect::Intersect(area, {0, 0, bitmap.Width(), bitmap.Height()});
  if (sim_rect::IsEmpty(r)) return;
  const size_t bytes = static_cast<size_t>(r.right - r.left) * 3;
  uint8_t* first = bitmap.TopRow(r.top) + static_cast<size_t>(r.left) * 3;
  for (size_t i = 0; i < bytes; i += 3) {
    first[i] = BlueOf(colour);
    first[i + 1] = GreenOf(colour);
    first[i + 2] = RedOf(colour);
  }
  // The first row was built pixel by pixel and serves as the pattern for the others.
  for (int32_t y = r.top + 1; y < r.bottom; ++y) {
    std::memcpy(bitmap.TopRow(y) + static_cast<size_t>(r.left) * 3, first, bytes);
  }
}

Colour ColourAt(const Bitmap& bitmap, Point pixel) {
  if (!bitmap || !sim_rect::Contains({0, 0, bitmap.Width(), bitmap.Height()}, pixel)) return 0;
  const uint8_t* row = bitmap.TopRow(pixel.y);
  switch (bitmap.BitsPerPixel()) {
    case 8: {
      // The byte in the row is an index into the palette, not a colour.
      const RgbQuad& entry = bitmap.Palette()[row[pixel.x]];
      return Rgb(entry.red, entry.green, entry.blue);
    }
    case 24: {
      const uint8_t* p = row + static_cast<size_t>(pixel.x) * 3;
      return Rgb(p[2], p[1], p[0]);
    }
    case 32: {
      // The fourth byte of the pixel is ignored.
      const uint8_t* p = row + static_cast<size_t>(pixel.x) * 4;
      return Rgb(p[2], p[1], p[0]);
    }
    default:
      return 0;
  }
}

}  // namespace zephyrin
