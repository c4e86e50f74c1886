#include "platform/sim/sim_compositor.h"

#include <cstring>

#include "platform/sim/sim_paint.h"
#include "platform/sim/sim_rect.h"

namespace zephyrin {
namespace {

// Copies the part of a layer inside `visible` (screen coordinates) into the capture.
void Blit(const SimLayer& layer, const Rect& visible, const Rect& area, Bitmap& out) {
  const Bitmap& picture = *layer.picture;
  const Rect drawn = {layer.rect.left, layer.rect.top, layer.rect.left + picture.Width(),
                      layer.rect.top + picture.Height()};
  const Rect r = sim_rect::Intersect(visible, sim_rect::Intersect(drawn, sim_rect::Intersect(layer.rect, layer.clip)));
  if (sim_rect::IsEmpty(r)) return;
  const size_t bytes = static_cast<size_t>(r.right - r.left) * 3;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const uint8_t* from = picture.TopRow(y - layer.rect.top) + static_cast<size_t>(r.left - layer.rect.left) * 3;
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

Bitmap ComposeScreen(const SimDisplay& display, const std::vector<SimLayer>& bottomUp, int32_t left, int32_t top,
                     int32_t width, int32_t height) {
  Bitmap out = Bitmap::Create(width, height, 24);
  if (!out) return out;
  const Rect area = {left, top, left + width, top + height};
  for (const Rect& monitor : display.monitors) {
    const Rect visible = sim_rect::Intersect(area, monitor);
    if (sim_rect::IsEmpty(visible)) continue;
    FillRect(out, sim_rect::Offset(visible, -left, -top), display.background);
    for (const SimLayer& layer : bottomUp) Blit(layer, visible, area, out);
  }
  switch (display.bitsPerPixel) {
    case 8: return ToPalette(out);
    case 32: return ToDisplayFormat(out);
    default: return out;
  }
}

}  // namespace zephyrin
