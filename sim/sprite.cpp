/*
 * Blends, copies, fills and tints rectangles by writing straight into bitmap rows. Each function
 * clips its area to the pictures first, so an area wholly outside changes nothing. PutSprite works
 * with exclusive right and bottom limits, while the others include those edges. Fills and tints
 * write bytes in the order blue, green, red.
 */
#include "sim/sprite.h"

#include <algorithm>
#include <cstring>

namespace zephyrin {

void PutSprite(Bitmap& target, const Bitmap& sprite, int32_t x, int32_t y) {
  if (!target || !sprite || target.BitsPerPixel() != 24) return;
  const int bytes = sprite.BitsPerPixel() / 8;
  if (bytes != 3 && bytes != 4) return;
  // The limits are in sprite coordinates: x = -5 starts at sprite column 5, and x = 90 on a target
  // 100 wide ends before column 10.
  const int32_t i0 = std::max(0, -x);
  const int32_t j0 = std::max(0, -y);
  const int32_t i1 = std::min(sprite.Width(), target.Width() - x);
  const int32_t j1 = std::min(sprite.Height(), target.Height() - y);
  for (int32_t j = j0; j < j1; ++j) {
    const uint8_t* from = sprite.TopRow(j);
    uint8_t* to = target.TopRow(y + j);
    for (int32_t i = i0; i < i1; ++i) {
      const uint8_t* s = from + static_cast<size_t>(i) * bytes;
      uint8_t* d = to + static_cast<size_t>(x + i) * 3;
      const unsigned alpha = bytes == 4 ? s[3] : 255;
      if (alpha == 255) {
        d[0] = s[0], d[1] = s[1], d[2] = s[2];
      } else if (alpha != 0) {
        // Colours are not premultiplied by opacity, and the 127 rounds the division: 200 over 100
        // at alpha 128 gives 38427 / 255, so 150.
        for (int c = 0; c < 3; ++c)
          d[c] = static_cast<uint8_t>((s[c] * alpha + d[c] * (255 - alpha) + 127) / 255);
      }
    }
  }
}

void CopyArea(Bitmap& target, const Bitmap& source, const Rect& area) {
  const int32_t left = std::max(0, area.left);
  const int32_t right = std::min({area.right, target.Width() - 1, source.Width() - 1});
  // A negative width would turn into a huge size_t in the memcpy, so it must leave here. The copy
  // also needs equal pixel sizes and two separate bitmaps.
  if (right < left || target.BitsPerPixel() != source.BitsPerPixel()) return;
  const size_t bytes = static_cast<size_t>(target.BitsPerPixel() / 8);
  for (int32_t y = std::max(0, area.top);
       y <= std::min({area.bottom, target.Height() - 1, source.Height() - 1}); ++y)
    std::memcpy(target.TopRow(y) + left * bytes, source.TopRow(y) + left * bytes, (right - left + 1) * bytes);
}

}  // namespace zephyrin

namespace zephyrin {

void FillSolid(Bitmap& target, const Rect& area, Colour colour) {
  if (!target || target.BitsPerPixel() != 24) return;
  const int32_t left = std::max(0, area.left);
  const int32_t right = std::min(area.right, target.Width() - 1);
  for (int32_t y = std::max(0, area.top); y <= std::min(area.bottom, target.Height() - 1); ++y) {
    uint8_t* p = target.TopRow(y) + static_cast<size_t>(left) * 3;
    for (int32_t x = left; x <= right; ++x, p += 3)
      p[0] = BlueOf(colour), p[1] = GreenOf(colour), p[2] = RedOf(colour);
  }
}

void Shade(Bitmap& target, const Rect& area, Colour colour, double t) {
  if (!target || target.BitsPerPixel() != 24) return;
  // The weight runs from 0 to 256, so t = 1 lands exactly on the colour. At t = 0.5 it is 128, and
  // a channel of 200 moving towards 100 becomes 150. Division truncates towards zero, so a
  // difference of 1 stays as it is at that weight.
  const int weight = static_cast<int>(std::clamp(t, 0.0, 1.0) * 256);
  const uint8_t towards[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
  const int32_t left = std::max(0, area.left);
  const int32_t right = std::min(area.right, target.Width() - 1);
  for (int32_t y = std::max(0, area.top); y <= std::min(area.bottom, target.Height() - 1); ++y) {
    uint8_t* p = target.TopRow(y) + static_cast<size_t>(left) * 3;
    for (int32_t x = left; x <= right; ++x, p += 3)
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] + ((towards[c] - p[c]) * weight) / 256);
  }
}

}  // namespace zephyrin
