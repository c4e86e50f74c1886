#include "sim/score_field.h"

#include <string>

#include "sim/digit_glyphs.h"

namespace zephyrin {

void DrawScoreField(Bitmap& picture, const Rect& field, int64_t number) {
  if (number < 0 || number > kMaxFieldNumber || picture.BitsPerPixel() != 24) return;
  const std::string digits = std::to_string(number);
  const auto& glyphs = DigitGlyphs();
  int total = -1;
  for (const char digit : digits) total += glyphs[static_cast<size_t>(digit - '0')].width + 1;
  // Columns 1 .. width - 4 hold the digits: the field's first column and its last three stay
  // blank, so a reading finds a blank column on both sides of every digit.
  const int usable = field.right - field.left - 3;
  int x = field.left + 1 + (usable - total) / 2;
  for (const char digit : digits) {
    const DigitGlyph& glyph = glyphs[static_cast<size_t>(digit - '0')];
    for (int gy = 0; gy < glyph.height; ++gy) {
      const int y = field.top + gy;
      if (y < 0 || y >= picture.Height()) continue;
      uint8_t* row = picture.TopRow(y);
      for (int gx = 0; gx < glyph.width; ++gx) {
        const int px = x + gx;
        if (!glyph.Inked(gx, gy) || px < 0 || px >= picture.Width()) continue;
        uint8_t* pixel = row + static_cast<size_t>(px) * 3;
        pixel[0] = BlueOf(kDigitInk);
        pixel[1] = GreenOf(kDigitInk);
        pixel[2] = RedOf(kDigitInk);
      }
    }
    x += glyph.width + 1;
  }
}

}  // namespace zephyrin
