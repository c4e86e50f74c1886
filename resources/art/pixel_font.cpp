#include "resources/art/pixel_font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/font_glyphs.h"

namespace zephyrin {
namespace {

// The text laid out as one grid of font cells, 8 rows high.
class CellGrid {
 public:
  CellGrid(std::string_view text, const TextStyle& style) {
    const int extra = style.bold ? 1 : 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph& glyph = GlyphFor(text[i]);
      const bool blank = std::all_of(glyph.rows, glyph.rows + kGlyphRows, [](uint8_t bits) { return bits == 0; });
      const int width = glyph.width + (blank ? 0 : extra);
      const int start = columns_;
      columns_ += width + (i + 1 < text.size() ? std::max(style.spacing, 0) : 0);
      cells_.resize(static_cast<size_t>(columns_) * kGlyphRows, false);
      for (int row = 0; row < kGlyphRows; ++row)
        for (int column = 0; column < width; ++column)
          if (glyph.Ink(column, row) || (extra && glyph.Ink(column - 1, row))) Set(start + column, row);
    }
  }

  int Columns() const { return columns_; }

  bool Ink(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < kGlyphRows &&
           cells_[static_cast<size_t>(column) * kGlyphRows + row];
  }

  // Ink at a point in cell units, with the notches of diagonal steps filled so that diagonals
  // run straight: a blank cell gets the half of it that lies towards a corner where its two
  // neighbours are inked and the cell across that corner is blank.
  bool SmoothInk(double u, double v) const {
    const int c = static_cast<int>(std::floor(u));
    const int r = static_cast<int>(std::floor(v));
    if (Ink(c, r)) return true;
    const double fu = u - c;
    const double fv = v - r;
    for (const int dx : {-1, 1}) {
      for (const int dy : {-1, 1}) {
        if (!Ink(c + dx, r) || !Ink(c, r + dy) || Ink(c + dx, r + dy)) continue;
        const double towardsX = dx < 0 ? 1 - fu : fu;
        const double towardsY = dy < 0 ? 1 - fv : fv;
        if (towardsX + towardsY > 1.0) return true;
      }
    }
    return false;
  }

 private:
  void Set(int column, int row) { cells_[static_cast<size_t>(column) * kGlyphRows + row] = true; }

  int columns_ = 0;
  std::vector<bool> cells_;  // column by column, so that appending letters keeps earlier cells
};

// Coverage (0..1) of every pixel of the text's line box.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<double> coverage;
};

TextMask RenderText(std::string_view text, const TextStyle& style) {
  const CellGrid grid(text, style);
  const TextSize size = MeasureText(text, style);
  TextMask mask{size.width, size.height, std::vector<double>(static_cast<size_t>(size.width) * size.height)};
  const double scale = style.scale;
  constexpr int kSamples = 4;  // per pixel and axis, for smooth text
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      double cover = 0;
      if (!style.smooth) {
        cover = grid.Ink(static_cast<int>(std::floor((x + 0.5) / scale)),
                         static_cast<int>(std::floor((y + 0.5) / scale)))
                    ? 1.0
                    : 0.0;
      } else {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += grid.SmoothInk((x + (sx + 0.5) / kSamples) / scale, (y + (sy + 0.5) / kSamples) / scale);
        cover = static_cast<double>(hits) / (kSamples * kSamples);
      }
      mask.coverage[static_cast<size_t>(y) * mask.width + x] = cover;
    }
  }
  return mask;
}

// The style at the canvas's device resolution: its cells are the canvas's scale larger.
TextStyle DeviceStyle(const Canvas& canvas, const TextStyle& style) {
  TextStyle device = style;
  device.scale = style.scale * canvas.Scale();
  return device;
}

// Blends a mask with its top-left corner at device pixel (left, top).
void BlendMask(Canvas& canvas, int left, int top, const TextMask& mask, Colour colour) {
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      canvas.Blend(left + i, top + j, colour, mask.coverage[static_cast<size_t>(j) * mask.width + i]);
}

}  // namespace

TextSize MeasureText(std::string_view text, const TextStyle& style) {
  if (text.empty() || style.scale <= 0) return {};
  const CellGrid grid(text, style);
  return {static_cast<int>(std::ceil(grid.Columns() * style.scale - 1e-9)),
          static_cast<int>(std::ceil(kGlyphRows * style.scale - 1e-9))};
}

int CapHeight(const TextStyle& style) {
  return static_cast<int>(std::ceil(kGlyphCapHeight * style.scale - 1e-9));
}

void DrawText(Canvas& canvas, double x, double y, std::string_view text, Colour colour, const TextStyle& style) {
  if (style.scale <= 0) return;
  const TextMask mask = RenderText(text, DeviceStyle(canvas, style));
  BlendMask(canvas, canvas.ToDevice(x), canvas.ToDevice(y), mask, colour);
}

void DrawTextCentred(Canvas& canvas, double cx, double cy, std::string_view text, Colour colour,
                     const TextStyle& style) {
  // Placed on whole logical pixels, so that at twice the scale it lands on even device pixels.
  const TextSize size = MeasureText(text, style);
  DrawText(canvas, std::floor(cx - size.width / 2.0), std::floor(cy - CapHeight(style) / 2.0), text, colour,
           style);
}

void DrawTextUpwards(Canvas& canvas, int x, int y, std::string_view text, Colour colour, const TextStyle& style) {
  if (style.scale <= 0) return;
  const TextMask mask = RenderText(text, DeviceStyle(canvas, style));
  const int left = canvas.ToDevice(x);
  const int top = canvas.ToDevice(y);
  // Mask pixel (i, j) lands at (left + j, top + width - 1 - i): the first letter at the bottom.
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      canvas.Blend(left + j, top + mask.width - 1 - i, colour, mask.coverage[static_cast<size_t>(j) * mask.width + i]);
}

}  // namespace zephyrin
