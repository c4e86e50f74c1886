#include "platform/sim/sim_compositor.h"

#include <cstring>

#include "platform/sim/sim_paint.h"
#include "platform/sim/sim_rect.h"

namespace zephyrin {
namespace {

// Where a layer shows on the screen: its rectangle, clipped, as far as its picture reaches.
Rect Shown(const SimLayer& layer) {
  const Rect drawn = {layer.rect.left, layer.rect.top, layer.rect.left + layer.picture->Width(),
                      layer.rect.top + layer.picture->Height()};
  return sim_rect::Intersect(drawn, sim_rect::Intersect(layer.rect, layer.clip));
}

int64_t Area(const Rect& r) {
  return sim_rect::IsEmpty(r) ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top);
}

// The parts of `whole` outside `hole` (a rectangle inside it): at most four bands.
std::vector<Rect> Around(const Rect& whole, const Rect& hole) {
  std::vector<Rect> parts = {{whole.left, whole.top, whole.right, hole.top},
                             {whole.left, hole.bottom, whole.right, whole.bottom},
                             {whole.left, hole.top, hole.left, hole.bottom},
                             {hole.right, hole.top, whole.right, hole.bottom}};
  std::erase_if(parts, [](const Rect& r) { return sim_rect::IsEmpty(r); });
  return parts;
}

// Copies the part of a layer inside `visible` (screen coordinates) into the capture.
void Blit(const SimLayer& layer, const Rect& visible, const Rect& area, Bitmap& out) {
  const Bitmap& picture = *layer.picture;
  const Rect r = sim_rect::Intersect(visible, Shown(layer));
  if (sim_rect::IsEmpty(r)) return;
  const size_t bytes = static_cast<size_t>(r.right - r.left) * 3;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const uint8_t* from =
        picture.TopRow(y - layer.rect.top) + static_cast<size_t>(r.left - layer.rect.left) * 3;
    uint8_t* to = out.TopRow(y - area.top) + static_cast<size_t>(r.left - area.left) * 3;
    std::memcpy(to, from, bytes);
  }
}

// The 6 x 6 x 6 colour cube, then a ramp of greys.
Bitmap ToPalette(const Bitmap& rgb) {
  Bitmap out = Bitmap::Create(rgb.Width(), rgb.Height(), 8);
  std::vector<RgbQuad>& palette = out.Palette();
  for (int i = 0; i < 216; ++i) {
    palette[i] = RgbQuad{static_cast<uint8_t>(i % 6 * 51), static_cast<uint8_t>(i / 6 % 6 * 51),
                         static_cast<uint8_t>(i / 36 * 51), 0};
  }
  for (int i = 216; i < 256; ++i) {
    const auto grey = static_cast<uint8_t>((i - 216) * 255 / 39);
    palette[i] = RgbQuad{grey, grey, grey, 0};
  }
  for (int32_t y = 0; y < rgb.Height(); ++y) {
    const uint8_t* from = rgb.StoredRow(y);
    uint8_t* to = out.StoredRow(y);
    for (int32_t x = 0; x < rgb.Width(); ++x, from += 3) {
      const auto level = [](uint8_t channel) { return (channel + 25) / 51; };
      to[x] = static_cast<uint8_t>(level(from[2]) * 36 + level(from[1]) * 6 + level(from[0]));
    }
  }
  return out;
}

Bitmap ToDisplayFormat(const Bitmap& rgb) {
  Bitmap out = Bitmap::Create(rgb.Width(), rgb.Height(), 32);
  for (int32_t y = 0; y < rgb.Height(); ++y) {
    const uint8_t* from = rgb.StoredRow(y);
    uint8_t* to = out.StoredRow(y);
    for (int32_t x = 0; x < rgb.Width(); ++x, from += 3, to += 4) std::memcpy(to, from, 3);
  }
  return out;
}

}  // namespace

Bitmap ComposeScreen(const SimDisplay& display, const std::vector<SimLayer>& bottomUp, int32_t left,
                     int32_t top, int32_t width, int32_t height) {
  Bitmap out = Bitmap::Create(width, height, 24);
  if (!out) return out;
  const Rect area = sim_rect::FromSize(left, top, width, height);
  for (const Rect& monitor : display.monitors) {
    const Rect visible = sim_rect::Intersect(area, monitor);
    if (sim_rect::IsEmpty(visible)) continue;
    // The largest layer hides everything below it, so the desktop and the lower layers are drawn
    // only around it: a capture of a window costs about one copy of its picture.
    size_t largest = bottomUp.size();
    Rect hole = {visible.left, visible.top, visible.left, visible.top};
    for (size_t i = 0; i < bottomUp.size(); ++i) {
      const Rect shown = sim_rect::Intersect(visible, Shown(bottomUp[i]));
      if (Area(shown) > Area(hole)) {
        largest = i;
        hole = shown;
      }
    }
    for (const Rect& part : Around(visible, hole)) {
      FillRect(out, sim_rect::Offset(part, -left, -top), display.background);
      for (size_t i = 0; i < largest; ++i) Blit(bottomUp[i], part, area, out);
    }
    for (size_t i = largest; i < bottomUp.size(); ++i) Blit(bottomUp[i], visible, area, out);
  }
  switch (display.bitsPerPixel) {
    case 8:
      return ToPalette(out);
    case 32:
      return ToDisplayFormat(out);
    default:
      return out;
  }
}

}  // namespace zephyrin
