/*
 * Classifies each pixel once against the wanted colour, writes one of two colours for it and
 * counts the matches. Pictures above 8 bits are read straight from their rows into a new 24-bit
 * bitmap; the rest go through CxImage, which handles the palette. Both paths leave their picture
 * in a local result that is handed over at the end.
 */
#include "pixels/colour_isolation.h"

#include <cstdint>
#include <utility>

#include "pixels/colour_tolerance.h"
#include "pixels/cx_image.h"

namespace zephyrin {

bool IsolateColour(const Bitmap& input, Colour colour, Colour background, int tolerance, Bitmap& out) {
  int count = 0;
  Bitmap result;
  if (input && input.BitsPerPixel() > 8) {
    result = Bitmap::Create(input.Width(), input.Height(), 24);
    const size_t bytesPerPixel = input.BitsPerPixel() / 8;
    const uint8_t ink[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    const uint8_t paper[3] = {BlueOf(background), GreenOf(background), RedOf(background)};
    // Stored rows are used on both sides, so the picture keeps its orientation whichever way the
    // rows are stored.
    for (int32_t y = 0; y < input.Height(); ++y) {
      const uint8_t* from = input.StoredRow(y);
      uint8_t* to = result.StoredRow(y);
      for (int32_t x = 0; x < input.Width(); ++x, from += bytesPerPixel, to += 3) {
        const bool inked = WithinTolerance(from, colour, tolerance);
        count += inked;
        const uint8_t* value = inked ? ink : paper;
        to[0] = value[0];
        to[1] = value[1];
        to[2] = value[2];
      }
    }
  } else {
    CxImage image;
    image.CreateFromBitmap(input);
    for (int32_t y = 0; y < image.Height(); ++y) {
      for (int32_t x = 0; x < image.Width(); ++x) {
        // The pixel is tested before it is overwritten, so the count reflects the input's colours.
        const bool inked = WithinTolerance(image.ReadPixel(x, y), colour, tolerance);
        count += inked;
        image.WritePixel(x, y, inked ? colour : background);
      }
    }
    result = image.ToBitmap();
  }
  out = std::move(result);  // last: `out` may be the input
  return count > 0;
}

}  // namespace zephyrin
