#pragma once
// Shapes as signed distance functions in picture coordinates (x right, y down; pixel (i, j)
// covers [i, i+1) x [j, j+1), its centre is (i + 0.5, j + 0.5)). Negative distances are inside.
// The distances are exact or close enough for one pixel of edge smoothing.
#include <functional>
#include <vector>

namespace zephyrin {

struct PointF {
  double x = 0;
  double y = 0;
};

struct Shape {
  // Bounding box: nothing of the shape lies outside [left, right) x [top, bottom).
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  std::function<double(double x, double y)> distance;
};

Shape Box(double x, double y, double width, double height);
Shape RoundedBox(double x, double y, double width, double height, double radius);
Shape Circle(double cx, double cy, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
// A straight stroke of the given width with round caps.
Shape Segment(PointF from, PointF to, double width);
// A closed polygon (any winding; even-odd fill).
Shape Polygon(std::vector<PointF> points);

// A band of the given width centred on the outline of a shape.
Shape Outline(Shape shape, double width);
// The shape grown (positive amount) or shrunk (negative amount) by a distance.
Shape Grow(Shape shape, double amount);
Shape Offset(Shape shape, double dx, double dy);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

}  // namespace zephyrin
