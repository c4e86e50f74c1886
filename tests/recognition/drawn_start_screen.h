#pragma once
// A start screen of a game none of whose pictures the program or the reference game has: drawn
// from what is known of the game alone. Its button is a yellow face in an orange frame (the left
// edge an orange band three pixels wide, then yellow), with a dark caption; the button's probe
// region is made to hash to its value, and nothing else on the page shows a probe's picture.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "recognition/region_table.h"
#include "resources/art/canvas.h"
#include "resources/art/pixel_font.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin::drawn_test {

inline constexpr Colour kFrameOrange = Rgb(255, 150, 0);
inline constexpr Colour kCaptionInk = Rgb(33, 33, 33);

struct DrawnButton {
  bool caption = true;
  bool frame = true;     // the orange top and bottom; the left edge's band is always there
  bool forced = true;    // its probe region hashing to the start button's value
};

// Draws the button whose left edge's middle (the primary marker's found point) is `m`.
inline void DrawStartButton(Bitmap& picture, Point m, DrawnButton parts = {}) {
  Canvas canvas(picture);
  // Face: rows m.y - 11 .. m.y + 11, a little lighter towards the top.
  canvas.FillVerticalGradient(m.x - 3, m.y - 11, 136, 23, Rgb(255, 232, 96), Rgb(246, 200, 40));
  canvas.FillRect(m.x - 3, m.y - 11, 3, 23, kFrameOrange);
  canvas.FillRect(m.x + 130, m.y - 11, 3, 23, kFrameOrange);
  if (parts.frame) {
    canvas.FillRect(m.x - 3, m.y - 14, 136, 3, kFrameOrange);
    canvas.FillRect(m.x - 3, m.y + 12, 136, 3, kFrameOrange);
  }
  if (parts.caption) DrawText(canvas, m.x + 40, m.y - 6, "START", kCaptionInk, TextStyle{2, true, false, 1});
  if (parts.forced) {
    const ProbeSpec& probe = kProbeTable[0];
    hash_test::ForceRegionHash(picture, OffsetRect(probe.offsets, m), probe.hashes[0]);
  }
}

// A page of `width` x `height` with a soft backdrop and the start button at `anchor`.
inline Bitmap DrawnStartScreen(int32_t width, int32_t height, Point anchor, DrawnButton parts = {}) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  Canvas canvas(picture);
  canvas.FillVerticalGradient(0, 0, width, height, Rgb(70, 40, 120), Rgb(20, 90, 160));
  // A panel behind the button, and a title above it.
  canvas.FillRoundedRect(anchor.x - 380, anchor.y - 430, 590, 500, 18, Solid(Rgb(40, 120, 70)));
  DrawText(canvas, anchor.x - 200, anchor.y - 300, "SKY HOPPER", Rgb(250, 250, 230), TextStyle{4, true, true, 2});
  DrawStartButton(picture, anchor, parts);
  return picture;
}

}  // namespace zephyrin::drawn_test
