// The page zoom of a browser's keyboard: Ctrl+plus and Ctrl+minus step along Chromium's ladder of
// zoom factors, Ctrl+0 goes back to 100 %. The engine takes a zoom level, the factor being 1.2 to
// the power of the level.
#pragma once

#include <array>
#include <cmath>

namespace zbrowser {

inline constexpr std::array<double, 16> kZoomLadder{0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.9, 1.0, 1.1,
                                                    1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};

inline double ZoomFactorOfLevel(double level) { return std::pow(1.2, level); }
inline double ZoomLevelOfFactor(double factor) { return std::log(factor) / std::log(1.2); }

// The factor one step in (direction > 0) or out (direction < 0) from the current one; a factor off
// the ladder goes to its nearest rung in that direction, and the ends stay where they are.
inline double NextZoomFactor(double current, int direction) {
  constexpr double kSame = 1e-3;
  if (direction > 0) {
    for (const double factor : kZoomLadder) {
      if (factor > current * (1 + kSame)) return factor;
    }
    return kZoomLadder.back();
  }
  for (auto rung = kZoomLadder.rbegin(); rung != kZoomLadder.rend(); ++rung) {
    if (*rung < current * (1 - kSame)) return *rung;
  }
  return kZoomLadder.front();
}

}  // namespace zbrowser
