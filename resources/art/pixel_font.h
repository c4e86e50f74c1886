#pragma once
// Text in the built-in pixel font: button captions, panel labels and the reference game's
// screen texts.
//
// A cell of the font is `scale` pixels square. With a whole-number scale and smooth off, every
// pixel is either ink (exactly the text colour) or untouched, so text can be counted or
// searched exactly. Smooth text rounds the diagonals and blends its edges, at any scale.
//
// Positions and the style's scale are logical (see canvas.h): on a canvas of scale s a cell is
// style.scale x s device pixels and text drawn at (x, y) starts at device pixel (x s, y s),
// rounded. Measurements are in units of the style's scale, so logical for logical styles.
#include <string_view>

#include "platform/geometry.h"
#include "resources/art/canvas.h"

namespace zephyrin {

struct TextStyle {
  double scale = 1;     // pixels per font cell
  bool bold = false;    // strokes one cell wider
  bool smooth = false;  // rounded diagonals and blended edges
  int spacing = 1;      // blank cells between letters
};

struct TextSize {
  int width = 0;
  int height = 0;  // the whole line: capitals, then the descender row
};

TextSize MeasureText(std::string_view text, const TextStyle& style = {});
// Height of capitals and digits in pixels (the line height less the descender).
int CapHeight(const TextStyle& style = {});

// Draws the text with the top-left corner of its line box at (x, y).
void DrawText(Canvas& canvas, double x, double y, std::string_view text, Colour colour,
              const TextStyle& style = {});
// Draws the text centred (by its capitals) on the point.
void DrawTextCentred(Canvas& canvas, double cx, double cy, std::string_view text, Colour colour,
                     const TextStyle& style = {});
// Draws the text turned a quarter anticlockwise, reading upwards; (x, y) is the top-left
// corner of the turned box, which is MeasureText's height wide and its width high.
void DrawTextUpwards(Canvas& canvas, int x, int y, std::string_view text, Colour colour,
                     const TextStyle& style = {});

}  // namespace zephyrin
