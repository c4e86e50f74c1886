/*
 * Builds each shape as a bounding box plus a closure that gives a point's signed distance to the
 * outline. Primitives capture their numbers by value; the combining functions move the distance
 * functions of their parts into a new closure, so a finished shape owns what it needs and can
 * outlive its parts. The box is worked out apart from the distance, so a change to one must be
 * matched in the other.
 */
#include "resources/art/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zephyrin {
namespace {

// Projects the point onto the line through a and b, with t = 0 at a and 1 at b. For a = (0, 0), b
// = (10, 0) and the point (13, 4), t = 1.3 is clamped to 1, so the distance is taken to b:
// hypot(3, 4) = 5.
double SegmentDistance(double px, double py, PointF a, PointF b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // A segment of no length takes t = 0, which avoids dividing by zero and measures to a.
  double t = lengthSquared > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

Shape Box(double x, double y, double width, double height) { return RoundedBox(x, y, width, height, 0); }

Shape RoundedBox(double x, double y, double width, double height, double radius) {
  // Capping the radius at half the shorter side keeps hx and hy from going negative.
  radius = std::clamp(radius, 0.0, std::min(width, height) / 2);
  const double cx = x + width / 2;
  const double cy = y + height / 2;
  const double hx = width / 2 - radius;
  const double hy = height / 2 - radius;
  return {x, y, x + width, y + height, [=](double px, double py) {
            // qx and qy tell how far the point lies beyond the inner box, which is smaller by the
            // radius on each side. A 10x6 box at (0, 0) with radius 2 has hx = 3 and hy = 1: its
            // centre gives -1 - 2 = -3, its corner (0, 0) gives hypot(2, 2) - 2 = 0.83, outside
            // the rounding.
            const double qx = std::abs(px - cx) - hx;
            const double qy = std::abs(py - cy) - hy;
            const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
            return outside + std::min(std::max(qx, qy), 0.0) - radius;
          }};
}

Shape Circle(double cx, double cy, double radius) {
  return {cx - radius, cy - radius, cx + radius, cy + radius,
          [=](double px, double py) { return std::hypot(px - cx, py - cy) - radius; }};
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  // Distance in the unit circle's space, scaled back by the smaller radius: not exact, but
  // right on the outline, which is all that edge smoothing needs.
  const double scale = std::min(rx, ry);
  return {cx - rx, cy - ry, cx + rx, cy + ry, [=](double px, double py) {
            return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1.0) * scale;
          }};
}

Shape Segment(PointF from, PointF to, double width) {
  const double half = width / 2;
  return {std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
          std::max(from.y, to.y) + half,
          [=](double px, double py) { return SegmentDistance(px, py, from, to) - half; }};
}

Shape Polygon(std::vector<PointF> points) {
  Shape shape;
  if (points.empty()) return shape;
  shape.left = shape.right = points[0].x;
  shape.top = shape.bottom = points[0].y;
  for (const PointF& p : points) {
    shape.left = std::min(shape.left, p.x);
    shape.right = std::max(shape.right, p.x);
    shape.top = std::min(shape.top, p.y);
    shape.bottom = std::max(shape.bottom, p.y);
  }
  shape.distance = [points = std::move(points)](double px, double py) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const PointF a = points[j];
      const PointF b = points[i];
      nearest = std::min(nearest, SegmentDistance(px, py, a, b));
      // A ray to the right flips `inside` at each edge it crosses. Comparing both ends with the
      // same strict test skips horizontal edges, so a.y - b.y is not zero in the division.
      if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
  return shape;
}

Shape Outline(Shape shape, double width) {
  const double half = width / 2;
  // With width 4, a point 1 inside the old outline gives 1 - 2 = -1, in the band; one 3 inside
  // gives 1, in the hole.
  return {shape.left - half, shape.top - half, shape.right + half, shape.bottom + half,
          [d = std::move(shape.distance), half](double px, double py) { return std::abs(d(px, py)) - half; }};
}

Shape Grow(Shape shape, double amount) {
  // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
  const double margin = std::max(amount, 0.0);
  return {shape.left - margin, shape.top - margin, shape.right + margin, shape.bottom + margin,
          [d = std::move(shape.distance), amount](double px, double py) { return d(px, py) - amount; }};
}

Shape Offset(Shape shape, double dx, double dy) {
  // The box moves forward, while the point is moved back before the original distance is asked.
  return {shape.left + dx, shape.top + dy, shape.right + dx, shape.bottom + dy,
          [d = std::move(shape.distance), dx, dy](double px, double py) { return d(px - dx, py - dy); }};
}

Shape Union(Shape a, Shape b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom),
          [da = std::move(a.distance), db = std::move(b.distance)](double px, double py) {
            return std::min(da(px, py), db(px, py));
          }};
}

Shape Intersect(Shape a, Shape b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom),
          [da = std::move(a.distance), db = std::move(b.distance)](double px, double py) {
            return std::max(da(px, py), db(px, py));
          }};
}

Shape Subtract(Shape a, Shape b) {
  // Negating b's distance swaps its inside and outside. Cutting only removes area, so a's box
  // still holds.
  return {a.left, a.top, a.right, a.bottom,
          [da = std::move(a.distance), db = std::move(b.distance)](double px, double py) {
            return std::max(da(px, py), -db(px, py));
          }};
}

}  // namespace zephyrin
