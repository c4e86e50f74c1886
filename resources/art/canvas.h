#pragma once
// The drawing kit: a view over an owned 24- or 32-bit Bitmap with top-down coordinates.
// A canvas may also show a window of a larger picture: with the origin (ox, oy), picture point
// (x, y) is bitmap pixel (x - ox, y - oy), and whatever falls outside the bitmap is clipped.
//
// On 24-bit bitmaps every drawing blends over what is there. On 32-bit bitmaps the fourth byte
// of a pixel is its opacity (0 transparent, 255 opaque; an icon image) and drawing composites
// over it, so a fresh all-zero 32-bit bitmap is a transparent sheet.
//
// A canvas has a scale: device pixels (the bitmap's) per logical pixel (a 96-dpi pixel), 1 by
// default. Shapes, paints, rectangles, gradients, bevels, tints and text take logical units and
// are drawn at device resolution: shapes are evaluated at device pixel centres with one device
// pixel of edge smoothing, and a pixel-aligned rectangle covers the device pixels between its
// edges each rounded to device pixels (ToDevice), so rectangles that meet in logical units meet
// on the device too. The bitmap's own terms stay in device pixels: the origin, Left, Top,
// Width, Height, Contains, Pixel, Opacity, SetPixel, Blend, Clear and Copy.
#include <cstdint>
#include <functional>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "resources/art/shape.h"

namespace zephyrin {

// What colour a shape is filled with at a point.
using Paint = std::function<Colour(double x, double y)>;

Paint Solid(Colour colour);
// Top colour at y = top, bottom colour at y = bottom, linear in between, flat beyond.
Paint VerticalGradient(double top, Colour topColour, double bottom, Colour bottomColour);
// Centre colour at the centre, edge colour at the radius and beyond.
Paint RadialGradient(PointF centre, double radius, Colour centreColour, Colour edgeColour);

enum class Edge {
  kSmooth,  // one pixel of edge smoothing (partial coverage blends)
  kHard,    // a pixel is in or out by its centre: exact colours, for pictures searched exactly
};

class Canvas {
 public:
  // The bitmap must be 24 or 32 bits per pixel and outlive the canvas; any other bitmap gives
  // a canvas on which nothing is drawn.
  explicit Canvas(Bitmap& bitmap, Point origin = {}, double scale = 1);

  double Scale() const { return scale_; }
  // A logical coordinate or length in device pixels, rounded half away from zero.
  int ToDevice(double logical) const;

  // The picture area that the bitmap shows, in device pixels.
  int Left() const { return origin_.x; }
  int Top() const { return origin_.y; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const {
    return x >= Left() && y >= Top() && x < Left() + width_ && y < Top() + height_;
  }

  // Pixel (x, y) counted from the top-left corner; black and transparent outside.
  Colour Pixel(int x, int y) const;
  uint8_t Opacity(int x, int y) const;
  // Replaces a pixel (and on 32-bit bitmaps its opacity). Outside the bitmap: nothing.
  void SetPixel(int x, int y, Colour colour, uint8_t opacity = 255);
  // Composites a colour of the given coverage (0..1) over a pixel.
  void Blend(int x, int y, Colour colour, double coverage);

  void Clear(Colour colour, uint8_t opacity = 255);
  void Fill(const Shape& shape, const Paint& paint, Edge edge = Edge::kSmooth, double opacity = 1.0);
  void Fill(const Shape& shape, Colour colour, Edge edge = Edge::kSmooth, double opacity = 1.0) {
    Fill(shape, Solid(colour), edge, opacity);
  }

  // Pixel-aligned conveniences in logical pixels; rectangles are x, y, width, height.
  void FillRect(int x, int y, int width, int height, Colour colour);
  void FillRect(int x, int y, int width, int height, const Paint& paint);
  void FillVerticalGradient(int x, int y, int width, int height, Colour top, Colour bottom);
  void FillRoundedRect(double x, double y, double width, double height, double radius, const Paint& paint,
                       Edge edge = Edge::kSmooth);
  void FillCircle(double cx, double cy, double radius, Colour colour, Edge edge = Edge::kSmooth);
  void FillEllipse(double cx, double cy, double rx, double ry, Colour colour, Edge edge = Edge::kSmooth);
  void DrawRing(double cx, double cy, double radius, double width, Colour colour, Edge edge = Edge::kSmooth);
  void DrawLine(PointF from, PointF to, double width, Colour colour, Edge edge = Edge::kSmooth);
  // A one-pixel frame inside the rectangle: light top and left, dark bottom and right
  // (swap the colours for a sunken look).
  void Bevel(int x, int y, int width, int height, Colour light, Colour dark);
  // Simple shading: moves every pixel of the rectangle towards a colour by t (0..1).
  void Tint(int x, int y, int width, int height, Colour colour, double t);
  // Copies a rectangle of another 24- or 32-bit bitmap to (x, y), opaque.
  void Copy(const Bitmap& source, int sourceX, int sourceY, int width, int height, int x, int y);

 private:
  uint8_t* At(int x, int y);

  Bitmap& bitmap_;
  Point origin_;
  double scale_ = 1;
  int width_ = 0;
  int height_ = 0;
  int bytesPerPixel_ = 0;
};

// Pixel (x, y) of a 24- or 32-bit bitmap counted from the top-left corner, with its opacity
// (255 on 24-bit bitmaps); black and transparent outside the bitmap or for other depths.
Colour PixelOf(const Bitmap& bitmap, int x, int y);
uint8_t OpacityOf(const Bitmap& bitmap, int x, int y);

// A new bitmap holding a rectangle of a 24- or 32-bit bitmap, in the source's depth.
Bitmap Crop(const Bitmap& source, int x, int y, int width, int height);

}  // namespace zephyrin
