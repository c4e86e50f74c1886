/*
 * Checks how a zoom factor moves from rung to rung in either direction and how factors convert to
 * engine levels and back.
 */
#include "e2e/browser/zoom_ladder.h"

#include <gtest/gtest.h>

namespace zbrowser {
namespace {

TEST(ZoomLadder, StepsAlongTheRungsAndStopsAtTheEnds) {
  struct Case {
    double from;
    int direction;
    double to;
  };
  // The end rungs 5.0 and 0.25 return themselves. A factor between rungs goes to the nearest one
  // in the asked direction, so 1.2 leads to 1.25 or 1.1.
  const Case cases[] = {
      {1.0, +1, 1.1},  {1.1, +1, 1.25}, {1.25, +1, 1.5}, {1.0, -1, 0.9},     {0.9, -1, 0.75},
      {0.5, -1, 1.0 / 3}, {5.0, +1, 5.0}, {0.25, -1, 0.25}, {1.2, +1, 1.25}, {1.2, -1, 1.1},
      // A factor read back from the engine's level is not exactly a rung.
      {ZoomFactorOfLevel(ZoomLevelOfFactor(1.1)), +1, 1.25},
      {ZoomFactorOfLevel(ZoomLevelOfFactor(1.25)), -1, 1.1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(NextZoomFactor(c.from, c.direction), c.to) << c.from << " " << c.direction;
  }
}

TEST(ZoomLadder, LevelsAreLogarithmsToTheBaseOnePointTwo) {
  EXPECT_DOUBLE_EQ(ZoomLevelOfFactor(1.0), 0.0);
  // Level and factor are tied by factor = 1.2 ^ level, so 1.2 is level 1; the small tolerance
  // absorbs rounding in the logarithm.
  EXPECT_NEAR(ZoomLevelOfFactor(1.2), 1.0, 1e-12);
  EXPECT_NEAR(ZoomFactorOfLevel(ZoomLevelOfFactor(1.25)), 1.25, 1e-12);
}

}  // namespace
}  // namespace zbrowser
