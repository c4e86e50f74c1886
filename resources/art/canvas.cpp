/*
 * Turns logical shapes and rectangles into device pixels of a borrowed bitmap. Shapes go through
 * Fill, which measures each pixel centre's distance to the outline and hands the coverage to
 * Blend; rectangles, tints and copies skip blending and replace pixels. Both paths end in
 * SetPixel, the one place that writes bytes and clips to the bitmap. Scaling happens before that,
 * so everything from Blend down works in device pixels offset by the origin.
 */
#include "resources/art/canvas.h"

#include <algorithm>
#include <cmath>

#include "resources/art/colour_math.h"

namespace zephyrin {

Paint Solid(Colour colour) {
  return [colour](double, double) { return colour; };
}

// When bottom is not below top the paint is flat topColour, which also avoids dividing by zero.
// Mix clamps the fraction, so points beyond either end keep the end colour.
Paint VerticalGradient(double top, Colour topColour, double bottom, Colour bottomColour) {
  return [=](double, double y) {
    return bottom > top ? Mix(topColour, bottomColour, (y - top) / (bottom - top)) : topColour;
  };
}

Paint RadialGradient(PointF centre, double radius, Colour centreColour, Colour edgeColour) {
  return [=](double x, double y) {
    return Mix(centreColour, edgeColour, std::hypot(x - centre.x, y - centre.y) / radius);
  };
}

// An unsuitable bitmap leaves width and height at zero, so Contains is false everywhere and every
// drawing call does nothing. A scale that is not positive becomes 1.
Canvas::Canvas(Bitmap& bitmap, Point origin, double scale)
    : bitmap_(bitmap), origin_(origin), scale_(scale > 0 ? scale : 1) {
  if (!bitmap || (bitmap.BitsPerPixel() != 24 && bitmap.BitsPerPixel() != 32)) return;
  width_ = bitmap.Width();
  height_ = bitmap.Height();
  bytesPerPixel_ = bitmap.BitsPerPixel() / 8;
}

namespace {

// Points at the pixel's blue byte; green, red and, at 32 bits, opacity follow. Null means outside
// the bitmap or another depth, which both callers must check.
const uint8_t* PixelBytes(const Bitmap& bitmap, int x, int y) {
  const uint16_t bits = bitmap.BitsPerPixel();
  if (!bitmap || (bits != 24 && bits != 32) || x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height())
    return nullptr;
  return bitmap.TopRow(y) + static_cast<size_t>(x) * (bits / 8);
}

}  // namespace

Colour PixelOf(const Bitmap& bitmap, int x, int y) {
  const uint8_t* p = PixelBytes(bitmap, x, y);
  return p ? Rgb(p[2], p[1], p[0]) : 0;
}

uint8_t OpacityOf(const Bitmap& bitmap, int x, int y) {
  const uint8_t* p = PixelBytes(bitmap, x, y);
  if (!p) return 0;
  return bitmap.BitsPerPixel() == 32 ? p[3] : 255;
}

int Canvas::ToDevice(double logical) const {
  // The nudge away from zero settles halves that the product misses by a rounding error
  // (120 x 98/96 is 122.5, in doubles a hair below).
  return static_cast<int>(std::lround(logical * scale_ * (1 + 1e-12)));
}

// Does no bounds check, so call it only after Contains has accepted the point.
uint8_t* Canvas::At(int x, int y) {
  return bitmap_.TopRow(y - origin_.y) + static_cast<size_t>(x - origin_.x) * bytesPerPixel_;
}

Colour Canvas::Pixel(int x, int y) const {
  return Contains(x, y) ? PixelOf(bitmap_, x - origin_.x, y - origin_.y) : 0;
}

uint8_t Canvas::Opacity(int x, int y) const {
  return Contains(x, y) ? OpacityOf(bitmap_, x - origin_.x, y - origin_.y) : 0;
}

void Canvas::SetPixel(int x, int y, Colour colour, uint8_t opacity) {
  if (!Contains(x, y)) return;
  uint8_t* p = At(x, y);
  p[0] = BlueOf(colour);
  p[1] = GreenOf(colour);
  p[2] = RedOf(colour);
  if (bytesPerPixel_ == 4) p[3] = opacity;
}

void Canvas::Blend(int x, int y, Colour colour, double coverage) {
  if (!Contains(x, y) || coverage <= 0) return;
  coverage = std::min(coverage, 1.0);
  // With no opacity byte to keep, or with full coverage, a plain mix or replacement is enough, and
  // SetPixel's default marks the result opaque.
  if (bytesPerPixel_ == 3 || coverage >= 1.0) {
    SetPixel(x, y, coverage >= 1.0 ? colour : Mix(Pixel(x, y), colour, coverage));
    return;
  }
  // Non-premultiplied "over": the new colour weighs coverage, the old one what shows through.
  const double below = Opacity(x, y) / 255.0 * (1 - coverage);
  // Above zero because coverage is, so the division is defined. Half coverage over a transparent
  // pixel gives total 0.5 and weight 1: the pure new colour at opacity 128, with nothing of the
  // hidden old colour mixed in.
  const double total = coverage + below;
  SetPixel(x, y, Mix(Pixel(x, y), colour, coverage / total), static_cast<uint8_t>(std::lround(total * 255)));
}

void Canvas::Clear(Colour colour, uint8_t opacity) {
  for (int y = Top(); y < Top() + height_; ++y)
    for (int x = Left(); x < Left() + width_; ++x) SetPixel(x, y, colour, opacity);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, Edge edge, double opacity) {
  if (!shape.distance) return;
  const double s = scale_;
  const double perDevicePixel = 1 / s;  // exactly 1 at scale 1, so that drawing stays as it was
  // The bounds are widened by one device pixel so that smoothing just outside the shape is not cut
  // off, then clipped to the bitmap.
  const int x0 = std::max(Left(), static_cast<int>(std::floor(shape.left * s)) - 1);
  const int y0 = std::max(Top(), static_cast<int>(std::floor(shape.top * s)) - 1);
  const int x1 = std::min(Left() + width_, static_cast<int>(std::ceil(shape.right * s)) + 1);
  const int y1 = std::min(Top() + height_, static_cast<int>(std::ceil(shape.bottom * s)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The device pixel's centre in logical units; the distance back in device pixels.
      const double px = (x + 0.5) * perDevicePixel;
      const double py = (y + 0.5) * perDevicePixel;
      const double d = shape.distance(px, py) * s;
      // Smooth coverage falls from 1 to 0 across one device pixel centred on the outline: d = -0.5
      // gives 1, d = 0 gives 0.5, d = 0.25 gives 0.25. With kHard a centre exactly on the outline
      // counts as inside.
      const double coverage = edge == Edge::kHard ? (d <= 0 ? 1.0 : 0.0) : std::clamp(0.5 - d, 0.0, 1.0);
      if (coverage > 0) Blend(x, y, paint(px, py), coverage * opacity);
    }
  }
}

void Canvas::FillRect(int x, int y, int width, int height, Colour colour) {
  FillRect(x, y, width, height, Solid(colour));
}

void Canvas::FillRect(int x, int y, int width, int height, const Paint& paint) {
  // Each edge rounded on its own: rectangles that meet in logical pixels meet on the device.
  const int left = std::max(Left(), ToDevice(x));
  const int top = std::max(Top(), ToDevice(y));
  // Rounds the far edge, not the width. At scale 1.5, x = 1 and width 1 cover device column 2
  // alone (1.5 rounds to 2, 3 stays 3), and a neighbour at x = 2 starts at column 3.
  const int right = std::min(Left() + width_, ToDevice(x + width));
  const int bottom = std::min(Top() + height_, ToDevice(y + height));
  const double perDevicePixel = 1 / scale_;
  for (int j = top; j < bottom; ++j) {
    const double py = (j + 0.5) * perDevicePixel;
    for (int i = left; i < right; ++i) SetPixel(i, j, paint((i + 0.5) * perDevicePixel, py));
  }
}

void Canvas::FillVerticalGradient(int x, int y, int width, int height, Colour top, Colour bottom) {
  // Device row centres: the first row is exactly `top` and the last exactly `bottom`.
  const double first = (ToDevice(y) + 0.5) / scale_;
  // If the rectangle is a single device row, first equals last and VerticalGradient paints it all
  // in the top colour.
  const double last = (ToDevice(y + height) - 0.5) / scale_;
  FillRect(x, y, width, height, VerticalGradient(first, top, last, bottom));
}

void Canvas::FillRoundedRect(double x, double y, double width, double height, double radius,
                             const Paint& paint, Edge edge) {
  Fill(RoundedBox(x, y, width, height, radius), paint, edge);
}

void Canvas::FillCircle(double cx, double cy, double radius, Colour colour, Edge edge) {
  Fill(Circle(cx, cy, radius), colour, edge);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Colour colour, Edge edge) {
  Fill(Ellipse(cx, cy, rx, ry), colour, edge);
}

void Canvas::DrawRing(double cx, double cy, double radius, double width, Colour colour, Edge edge) {
  Fill(Outline(Circle(cx, cy, radius), width), colour, edge);
}

void Canvas::DrawLine(PointF from, PointF to, double width, Colour colour, Edge edge) {
  Fill(Segment(from, to, width), colour, edge);
}

void Canvas::Bevel(int x, int y, int width, int height, Colour light, Colour dark) {
  FillRect(x, y, width, 1, light);
  FillRect(x, y, 1, height, light);
  // Drawn after the light edges, so the dark ones own the shared top-right and bottom-left
  // corners.
  FillRect(x, y + height - 1, width, 1, dark);
  FillRect(x + width - 1, y, 1, height, dark);
}

// Passes each pixel's own opacity back to SetPixel, whose default of 255 would make transparent
// parts of a 32-bit bitmap opaque.
void Canvas::Tint(int x, int y, int width, int height, Colour colour, double t) {
  for (int j = std::max(Top(), ToDevice(y)); j < std::min(Top() + height_, ToDevice(y + height)); ++j)
    for (int i = std::max(Left(), ToDevice(x)); i < std::min(Left() + width_, ToDevice(x + width)); ++i)
      SetPixel(i, j, Mix(Pixel(i, j), colour, t), Opacity(i, j));
}

// Works in device pixels whatever the canvas scale, and replaces rather than blends, carrying the
// source's opacity to a 32-bit target. Positions outside the source are skipped, leaving the
// target pixel as it was.
void Canvas::Copy(const Bitmap& source, int sourceX, int sourceY, int width, int height, int x, int y) {
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const int sx = sourceX + i;
      const int sy = sourceY + j;
      if (sx >= 0 && sy >= 0 && sx < source.Width() && sy < source.Height())
        SetPixel(x + i, y + j, PixelOf(source, sx, sy), OpacityOf(source, sx, sy));
    }
  }
}

// A 32-bit source stays 32-bit so that its opacity survives; any other depth gives a 24-bit
// result.
Bitmap Crop(const Bitmap& source, int x, int y, int width, int height) {
  Bitmap result = Bitmap::Create(width, height, source.BitsPerPixel() == 32 ? 32 : 24);
  Canvas(result).Copy(source, x, y, width, height, 0, 0);
  return result;
}

}  // namespace zephyrin
