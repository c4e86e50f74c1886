/*
 * Fills a round's sky with random objects and measures the room left around a point.
 * PlaceSkyObjects takes candidates from Draw, keeps those that Fits accepts, and returns the sky
 * once HasClearSpot finds a usable point. PlaceCrowd adds balls to an existing sky without that
 * last test, and AimBandRoom tells how much room remains. Candidates use up values from the
 * caller's GameRandom even when refused, so changing the number or order of draws changes what
 * follows.
 */
#include "sim/sky_objects.h"

#include <algorithm>
#include <cmath>

namespace zephyrin {
namespace {

// Stands for "no such object". The board's diagonal is about 627, so this value passes each
// distance required here.
constexpr double kFar = 10000.0;
// What the aim needs: 120 (300 in a crosswind) from thorn balls and 95 from other things, plus
// the slack of a sampling grid 14 pixels wide.
constexpr double kCalmDistance = 120.0 + 20.0;
// The slack of 20 just exceeds the diagonal of a 14-pixel cell, about 19.8. Moving that far costs
// at most that much clearance, so nearby grid points keep the full 300.
constexpr double kWindyDistance = 300.0 + 20.0;
constexpr double kThingDistance = 95.0 + 20.0;
// The figure standing at the bottom-left of the sky picture.
constexpr double kFigureRight = 90.0;
constexpr double kFigureTop = 258.0;

double Distance(BoardPoint a, BoardPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Measured to the object's edge, so it is negative inside one: 15 pixels from the centre of a ball
// of radius 20 gives -5.
double Clearance(const std::vector<BoardObject>& objects, BoardPoint at, bool dark) {
  double nearest = kFar;
  for (const BoardObject& object : objects)
    if (object.Dark() == dark) nearest = std::min(nearest, Distance(at, object.centre) - object.radius);
  return nearest;
}

// Keeps 4 pixels to the board's edges, stays off the figure's corner and leaves 10 pixels between
// objects: two of radius 20 need centres 50 apart.
bool Fits(const std::vector<BoardObject>& placed, const BoardObject& candidate) {
  const BoardPoint c = candidate.centre;
  const double r = candidate.radius;
  if (c.x - r < 4 || c.y - r < 4 || c.x + r > kBoardWidthF - 4 || c.y + r > kBoardHeightF - 4) return false;
  if (c.x - r < kFigureRight && c.y + r > kFigureTop) return false;
  return std::all_of(placed.begin(), placed.end(), [&](const BoardObject& other) {
    return Distance(c, other.centre) >= r + other.radius + 10;
  });
}

// The points of a lattice, inclusive of its edges.
struct Lattice {
  // The step must be positive, or the loops over the lattice would not end.
  int left, top, right, bottom, step;
};
template <class Visit>
void ForEachPoint(const Lattice& lattice, Visit visit) {
  for (int y = lattice.top; y <= lattice.bottom; y += lattice.step)
    for (int x = lattice.left; x <= lattice.right; x += lattice.step)
      visit(BoardPoint{static_cast<double>(x), static_cast<double>(y)});
}

BoardObject Draw(GameRandom& random, Thing thing, double left, double top, double right, double bottom) {
  BoardObject object;
  object.thing = thing;
  object.variant = random.Below(4);
  switch (thing) {
    case Thing::kThornBall: object.radius = random.Between(16, 22); break;
    case Thing::kBird: object.radius = random.Between(14, 18); break;
    case Thing::kKite: object.radius = random.Between(16, 20); break;
    case Thing::kPlane: object.radius = random.Between(13, 16); break;
  }
  // The bounds limit the centre, not the edge, so an object may stick out until Fits refuses it.
  // Braces evaluate left to right, which fixes x as drawn before y.
  object.centre = {left + random.Unit() * (right - left), top + random.Unit() * (bottom - top)};
  return object;
}

}  // namespace

double ThornClearance(const std::vector<BoardObject>& objects, BoardPoint at) {
  return Clearance(objects, at, true);
}

double ThingClearance(const std::vector<BoardObject>& objects, BoardPoint at) {
  return Clearance(objects, at, false);
}

// The lattice walk can't stop early, but once a spot is found the `||` skips the distance work for
// the rest.
bool HasClearSpot(const std::vector<BoardObject>& objects, double thornDistance, double thingDistance) {
  bool found = false;
  ForEachPoint({14, 168, 546, 252, 14}, [&](BoardPoint spot) {
    found = found ||
            (ThornClearance(objects, spot) >= thornDistance && ThingClearance(objects, spot) >= thingDistance);
  });
  return found;
}

// Starting from 0 means a band wholly covered by thorns reports 0, never a negative number.
// Without thorn balls the result is kFar.
double AimBandRoom(const std::vector<BoardObject>& objects) {
  double room = 0;
  ForEachPoint({10, 160, 550, 260, 2}, [&](BoardPoint spot) { room = std::max(room, ThornClearance(objects, spot)); });
  return room;
}

// `placed` holds the sky and the new balls for spacing, while only the new ones are returned. A
// slice that fails 20 times stays empty, so the result may hold fewer than `count` balls.
std::vector<BoardObject> PlaceCrowd(GameRandom& random, const std::vector<BoardObject>& sky) {
  // One ball to each of `count` slices of the width, across the middle of the band.
  const int count = random.Between(4, 9);
  const double slice = (kBoardWidthF - 40) / count;
  std::vector<BoardObject> placed = sky;
  std::vector<BoardObject> crowd;
  for (int i = 0; i < count; ++i) {
    for (int tries = 0; tries < 20; ++tries) {
      const double left = 20 + slice * i;
      const BoardObject thorn = Draw(random, Thing::kThornBall, left, 190, left + slice, 230);
      if (Fits(placed, thorn)) {
        placed.push_back(thorn);
        crowd.push_back(thorn);
        break;
      }
    }
  }
  return crowd;
}

std::vector<BoardObject> PlaceSkyObjects(GameRandom& random, bool windy) {
  const double needed = windy ? kWindyDistance : kCalmDistance;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::vector<BoardObject> objects;
    const int thorns = windy ? random.Between(1, 2) : random.Between(2, 4);
    const int things = random.Between(1, 3);
    // `i` counts accepted balls and `tries` all candidates, so a crowded sky goes on with fewer
    // after 200 tries.
    for (int i = 0, tries = 0; i < thorns && tries < 200; ++tries) {
      // In wind the balls keep to the upper left. Even one of radius 22 at (190, 130) leaves about
      // 354 pixels at the lattice corner (546, 252), more than the 320 needed.
      const BoardObject thorn = windy ? Draw(random, Thing::kThornBall, 30, 30, 190, 130)
                                      : Draw(random, Thing::kThornBall, 20, 20, 540, 262);
      if (Fits(objects, thorn)) {
        objects.push_back(thorn);
        ++i;
      }
    }
    for (int i = 0, tries = 0; i < things && tries < 200; ++tries) {
      const Thing kinds[3] = {Thing::kBird, Thing::kKite, Thing::kPlane};
      const BoardObject thing = Draw(random, kinds[random.Below(3)], 20, 20, 540, 262);
      if (Fits(objects, thing)) {
        objects.push_back(thing);
        ++i;
      }
    }
    // A sky without a clear spot is dropped whole and drawn afresh.
    if (HasClearSpot(objects, needed, kThingDistance)) return objects;
  }
  // An empty sky keeps the promise of a clear spot, as both clearances are then kFar.
  return {};
}

}  // namespace zephyrin
