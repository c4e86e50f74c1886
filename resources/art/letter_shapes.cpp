#include "resources/art/letter_shapes.h"

namespace zephyrin {
namespace {

Letter BuiltinLetter(int markerId, PointF o) {
  switch (markerId) {
    case 157: {  // C, opening to the right
      const Shape bowl = Outline(Circle(o.x + 9.5, o.y + 10.5, 6.5), 3.2);
      return {Union(Union(Intersect(bowl, Box(o.x, o.y - 2, 9.5, 22)),
                          Intersect(bowl, Box(o.x + 9.5, o.y - 2, 9, 8.2))),
                    Intersect(bowl, Box(o.x + 9.5, o.y + 14.8, 9, 6))),
              19, 21};
    }
    case 166:  // N, 17 pixels high
      return {
          Union(Union(Box(o.x + 1.5, o.y, 3.2, 17), Segment({o.x + 3, o.y + 1.5}, {o.x + 15.1, o.y + 15.5}, 3.2)),
                Box(o.x + 13.5, o.y, 3.2, 17)),
          17, 21};
    case 167:
    case 168:  // d with its ascender
      return {Union(Outline(Ellipse(o.x + 5, o.y + 6.5, 3.6, 3.6), 2.4), Box(o.x + 8.2, o.y - 4, 2.4, 15.3)), 11,
              15};
    case 173: {  // t
      const Shape foot = Intersect(Outline(Circle(o.x + 8.4, o.y + 6.2, 3.6), 2.4), Box(o.x + 4, o.y + 6.2, 8, 5));
      return {Union(Union(Box(o.x + 3.6, o.y - 2, 2.4, 9), Box(o.x + 0.5, o.y + 2.6, 9, 2.2)), foot), 11, 15};
    }
    default: return {};
  }
}

Letter AltLetter(int markerId, PointF o) {
  switch (markerId) {
    case 157: {  // S: an upper bowl open to the lower right, a lower one open to the upper left
      const Shape upper = Outline(Ellipse(o.x + 7.5, o.y + 5, 5.2, 3.6), 3);
      const Shape lower = Outline(Ellipse(o.x + 7.5, o.y + 13.3, 5.4, 4.7), 3);
      const Shape upperPart = Union(Box(o.x - 1, o.y - 2, 8.5, 12), Box(o.x + 7.5, o.y - 2, 8, 6.4));
      const Shape lowerPart = Union(Box(o.x + 7.5, o.y + 8, 8, 14), Box(o.x - 1, o.y + 14, 8.5, 8));
      return {Union(Intersect(upper, upperPart), Intersect(lower, lowerPart)), 19, 18};
    }
    case 166:  // W, 17 pixels high
      return {Union(Union(Segment({o.x + 3, o.y}, {o.x + 6.5, o.y + 16}, 3),
                          Segment({o.x + 6.5, o.y + 16}, {o.x + 10, o.y + 4}, 3)),
                    Union(Segment({o.x + 10, o.y + 4}, {o.x + 13.5, o.y + 16}, 3),
                          Segment({o.x + 13.5, o.y + 16}, {o.x + 17, o.y}, 3))),
              17, 23};
    case 167:
    case 168: {  // e: a ring with its bar, open at the lower right
      const Shape ring =
          Subtract(Outline(Ellipse(o.x + 5.5, o.y + 6.8, 3.9, 3.6), 2.2), Box(o.x + 5.5, o.y + 7.6, 6, 2.2));
      return {Union(ring, Box(o.x + 1.2, o.y + 6, 8.6, 1.8)), 11, 15};
    }
    case 173:  // k: a stem with its arm and leg
      return {
          Union(Union(Box(o.x + 2, o.y - 4, 2.4, 15), Segment({o.x + 4, o.y + 7.5}, {o.x + 9.5, o.y + 2.5}, 2.4)),
                Segment({o.x + 6, o.y + 6}, {o.x + 10, o.y + 10.2}, 2.4)),
          11, 15};
    default: return {};
  }
}

}  // namespace

Letter WholeLetter(int markerId, ArtSet set, PointF o) {
  return set == ArtSet::kAlt ? AltLetter(markerId, o) : BuiltinLetter(markerId, o);
}

}  // namespace zephyrin
