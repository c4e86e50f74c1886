/*
 * Paints each icon from geometric shapes onto a 32-bit bitmap, so that the pixels around the
 * drawing can stay see-through. DrawIconResource picks the drawing by id and returns a list of
 * images that EncodeIco can pack. Within a drawing later fills cover earlier ones, so rims and
 * shadows come before the shapes they set off.
 */
#include "resources/art/icons.h"

#include "resources/art/canvas.h"
#include "resources/art/chrome_palette.h"
#include "resources/art/colour_math.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

Bitmap TransparentSheet(int size) { return Bitmap::Create(size, size, 32); }

// The emblem on a 32-unit grid scaled to the image: a green rounded badge with a white Z and
// a small red balloon.
Bitmap DrawEmblem(int size) {
  Bitmap image = TransparentSheet(size);
  Canvas canvas(image);
  // At 32 pixels a unit is one pixel, at 16 half of one, so the 30-unit badge becomes 15 pixels
  // wide.
  const double u = size / 32.0;
  const auto p = [u](double x, double y) { return PointF{x * u, y * u}; };

  canvas.Fill(RoundedBox(1 * u, 1 * u, 30 * u, 30 * u, 7 * u), chrome::kGreenEdge);
  canvas.Fill(RoundedBox(2 * u, 2 * u, 28 * u, 28 * u, 6 * u),
              VerticalGradient(2 * u, Lighten(chrome::kGreenTop, 0.1), 30 * u, chrome::kGreenBottom));
  canvas.Fill(RoundedBox(4 * u, 3 * u, 24 * u, 11 * u, 5 * u), Rgb(255, 255, 255), Edge::kSmooth, 0.18);

  // The corners run once round the letter's outline from its top left; taken out of turn, its
  // edges could cross.
  std::vector<PointF> z;
  for (const PointF corner : {PointF{8, 7}, PointF{24, 7}, PointF{24, 11}, PointF{13.5, 21}, PointF{24, 21},
                              PointF{24, 25}, PointF{8, 25}, PointF{8, 21}, PointF{18.5, 11}, PointF{8, 11}})
    z.push_back(p(corner.x, corner.y));
  canvas.Fill(Offset(Polygon(z), u, u), Darken(chrome::kGreenBottom, 0.45));
  canvas.Fill(Polygon(z), Rgb(250, 252, 250));

  // The balloon at the top right, with a wisp of string.
  if (size >= 32) canvas.DrawLine(p(24.2, 12), p(25.5, 15.5), u, Rgb(255, 238, 200));
  // Radii 0.9 units larger than the red ellipse's leave a dark rim. The bottom reaches 7.5 + 4.6 =
  // 12.1, just over the string's start at 12.
  canvas.Fill(Ellipse(25 * u, 7.5 * u, 4 * u, 4.6 * u), Rgb(120, 12, 20));
  canvas.Fill(Ellipse(25 * u, 7.5 * u, 3.1 * u, 3.7 * u),
              RadialGradient(p(24, 6), 4 * u, Rgb(255, 110, 100), Rgb(214, 28, 40)));
  return image;
}

Bitmap DrawPlayIcon() {
  Bitmap image = TransparentSheet(16);
  Canvas canvas(image);
  const Shape triangle = Polygon({{4.5, 3}, {12.5, 8}, {4.5, 13}});
  canvas.Fill(Grow(triangle, 2.0), Rgb(122, 10, 18));
  // One pixel less growth than the fill before it leaves a dark rim. The shading spans the grown
  // height, 3 - 1 = 2 to 13 + 1 = 14.
  canvas.Fill(Grow(triangle, 1.0), VerticalGradient(2, Rgb(255, 104, 92), 14, Rgb(196, 20, 30)));
  canvas.Fill(Polygon({{5, 3.8}, {10.5, 7.2}, {5, 7.2}}), Rgb(255, 255, 255), Edge::kSmooth, 0.25);
  return image;
}

Bitmap DrawFolderIcon() {
  Bitmap image = TransparentSheet(16);
  Canvas canvas(image);
  const Colour edge = Rgb(150, 100, 26);
  // The back of the folder with its tab.
  const Shape back = Union(RoundedBox(1, 3, 13, 11, 1), RoundedBox(1, 2, 6, 3, 1));
  canvas.Fill(Grow(back, 0.5), edge);
  canvas.Fill(back, VerticalGradient(2, Rgb(226, 176, 76), 14, Rgb(196, 140, 48)));
  // A sheet of paper inside.
  canvas.Fill(Box(3.5, 4.5, 9, 6), Rgb(170, 170, 160));
  // White from 4 to 12 over grey from 3.5 to 12.5 leaves half a pixel of outline at either side;
  // the flap, starting at 7.5, later hides the lower end.
  canvas.Fill(Box(4, 5, 8, 6), Rgb(252, 252, 246));
  // The open front flap, tilted towards the viewer.
  const Shape flap = Polygon({{3.5, 7.5}, {15, 7.5}, {12.5, 14}, {1, 14}});
  canvas.Fill(Grow(flap, 0.5), edge);
  canvas.Fill(flap, VerticalGradient(7.5, Rgb(255, 226, 130), 14, Rgb(242, 186, 72)));
  canvas.Fill(Segment({4, 8.4}, {14.2, 8.4}, 0.8), Rgb(255, 244, 200), Edge::kSmooth, 0.8);
  return image;
}

}  // namespace

std::vector<Bitmap> DrawIconResource(int id) {
  std::vector<Bitmap> images;
  if (id == resource::kProgramIcon) {
    // Each size is drawn afresh rather than shrunk, which lets the small one leave out the
    // balloon's string.
    images.push_back(DrawEmblem(32));
    images.push_back(DrawEmblem(16));
  } else if (id == resource::kPlayIcon) {
    images.push_back(DrawPlayIcon());
  } else if (id == resource::kFolderIcon) {
    images.push_back(DrawFolderIcon());
  }
  return images;
}

}  // namespace zephyrin
