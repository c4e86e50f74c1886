#include "recognition/aim.h"

#include <algorithm>
#include <vector>

#include "pixels/colour_search.h"
#include "pixels/cx_image.h"
#include "pixels/float_compare.h"
#include "pixels/point_distance.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

constexpr Point kNoPoint{-1, -1};

// The board relative to the anchor.
constexpr int32_t kBoardLeft = -394;
constexpr int32_t kBoardTop = -308;

// Sampling grid, and the bottom-left zone where the empty board itself shows a figure.
constexpr int32_t kSampleStep = 14;
constexpr int32_t kZoneTop = 265;
constexpr int32_t kZoneLeft = 24;
constexpr int32_t kZoneRight = 82;
// A changed sample is dark-edged when a near-black pixel lies this close (a 21 x 21 square).
constexpr int32_t kDarkReach = 10;
constexpr int kNearBlackTolerance = 40;

// Candidates come from the sky rows strictly between these, right of the left edge.
constexpr int32_t kBandAbove = 166;
constexpr int32_t kBandBelow = 266;
constexpr int32_t kBandLeftOf = 1;

constexpr float kFar = 10000.0f;
// A dark-edged object that comes closer than before, and nearer than this, spoils the candidate.
constexpr float kApproachReach = 220.0f;

constexpr uint32_t kFirstRelaxAfter = 29999;
constexpr uint32_t kSecondRelaxAfter = 59999;
constexpr int32_t kRelaxedClearance = 50;
constexpr int32_t kLeastClearance = 25;
constexpr int32_t kFarDistanceLimit = 300;

constexpr size_t kHoldFactorPosition = 16;
constexpr size_t kDistanceLimitPosition = 20;
constexpr int32_t kMaxHoldTime = 1500;

struct BoardSamples {
  std::vector<Point> sky;    // as on the empty board
  std::vector<Point> dark;   // changed, with a near-black pixel close by
  std::vector<Point> plain;  // changed otherwise
};

bool InFigureZone(int32_t x, int32_t y) { return y >= kZoneTop && x >= kZoneLeft && x <= kZoneRight; }

// `difference`: rows flipped so that row y is board row y from the top, 24 bits per pixel.
BoardSamples SampleBoard(const Bitmap& board, const CxImage& difference) {
  BoardSamples samples;
  for (int32_t y = 0; y < kBoardRegionHeight; y += kSampleStep) {
    const uint8_t* row = difference.PixelRow(y);
    int32_t x = 0;
    while (x < kBoardRegionWidth) {
      if (InFigureZone(x, y)) {
        ++x;
        continue;
      }
      const uint8_t* pixel = row + static_cast<size_t>(x) * 3;
      const Point sample{x, y};
      if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) {
        samples.sky.push_back(sample);
      } else {
        // Pixels of the square beyond the board read as black, so they count.
        const Rect square{x - kDarkReach, y - kDarkReach, x + kDarkReach, y + kDarkReach};
        const bool dark = CountColourInBitmap(board, Rgb(0, 0, 0), square, kNearBlackTolerance) > 0;
        (dark ? samples.dark : samples.plain).push_back(sample);
      }
      x += kSampleStep;
    }
  }
  return samples;
}

float NearestDistance(Point point, const std::vector<Point>& samples) {
  float nearest = kFar;
  for (const Point& sample : samples) {
    const float distance = Distance(sample, point);
    if (FloatLess(distance, nearest)) nearest = distance;
  }
  return nearest;
}

std::vector<float> DistancesTo(Point point, const std::vector<Point>& samples) {
  std::vector<float> distances;
  distances.reserve(samples.size());
  for (const Point& sample : samples) distances.push_back(Distance(sample, point));
  return distances;
}

// One step of the walk up the distances: from the first one, lowered to every later one that is
// below it and above `floor`.
float NextAbove(const std::vector<float>& distances, float floor) {
  float value = distances.front();
  for (const float distance : distances) {
    if (FloatLess(distance, value) && FloatGreater(distance, floor)) value = distance;
  }
  return value;
}

// Walks the current and the previous distances to the candidate side by side, nearest first;
// true when a current one is below its previous partner and within reach.
bool DarkObjectCameCloser(const std::vector<float>& current, const std::vector<float>& previous) {
  const size_t steps = std::min(current.size(), previous.size());
  float lastCurrent = 0.0f;
  float lastPrevious = 0.0f;
  for (size_t i = 0; i < steps; ++i) {
    lastCurrent = NextAbove(current, lastCurrent);
    lastPrevious = NextAbove(previous, lastPrevious);
    if (FloatLess(lastCurrent, lastPrevious) && FloatLess(lastCurrent, kApproachReach)) return true;
  }
  return false;
}

void UpdateLimits(AimState& state, const ScreenSignature& signature, uint32_t nowTick) {
  const uint32_t sinceShot = nowTick - state.lastShotTime;  // unsigned: the tick count wraps
  if (sinceShot > kFirstRelaxAfter) state.clearanceLimit = kRelaxedClearance;
  if (sinceShot > kSecondRelaxAfter) state.clearanceLimit = kLeastClearance;
  state.distanceLimit = IsSeen(signature, kDistanceLimitPosition) ? kFarDistanceLimit : AimState::kNearDistanceLimit;
}

}  // namespace

Rect BoardRegion(Point anchor) {
  const int32_t left = anchor.x + kBoardLeft;
  const int32_t top = anchor.y + kBoardTop;
  return {left, top, left + kBoardRegionWidth - 1, top + kBoardRegionHeight - 1};
}

Point ComputeAim(AimState& state, const ScreenCapture& capture, WindowHandle gameWindow, Point anchor,
                 const ScreenSignature& signature, uint32_t nowTick) {
  UpdateLimits(state, signature, nowTick);

  const Bitmap board = capture.CaptureRect(gameWindow, BoardRegion(anchor));
  CxImage difference;
  difference.CreateFromBitmap(capture.DiffAgainstResource(resource::kEmptyBoard, board, 0, 0, 0));
  // Without a board, or without an empty board of the board's size, there is nothing to compare.
  const bool comparable = board && difference.Width() == kBoardRegionWidth && difference.Height() == kBoardRegionHeight &&
                          difference.BitsPerPixel() == 24;
  if (!comparable) return kNoPoint;
  difference.FlipRows();  // row y is now board row y from the top
  const BoardSamples samples = SampleBoard(board, difference);

  // This look's candidate: the eligible sky sample farthest from the dark-edged objects; ties go
  // to the later sample.
  float best = 0.0f;
  Point candidate = kNoPoint;
  for (const Point& sky : samples.sky) {
    if (sky.y <= kBandAbove || sky.y >= kBandBelow || sky.x <= kBandLeftOf) continue;
    const float nearestDark = NearestDistance(sky, samples.dark);
    const float nearestPlain = NearestDistance(sky, samples.plain);
    if (FloatGreaterOrEqual(nearestDark, best) &&
        FloatGreaterOrEqual(nearestPlain, static_cast<float>(state.clearanceLimit)) &&
        FloatGreaterOrEqual(nearestDark, static_cast<float>(state.distanceLimit))) {
      best = nearestDark;
      candidate = sky;
    }
  }

  // The previous look's candidate stands when no dark-edged object has come closer to it and
  // plain objects still keep their distance.
  const Point previous = state.previousCandidate;
  bool confirmed = false;
  float nearestDarkToPrevious = kFar;
  if (!FloatEqual(state.previousBest, 0.0f) && previous != kNoPoint) {
    nearestDarkToPrevious = NearestDistance(previous, samples.dark);
    const float nearestPlainToPrevious = NearestDistance(previous, samples.plain);
    confirmed = !DarkObjectCameCloser(DistancesTo(previous, samples.dark), state.previousDistances) &&
                FloatGreaterOrEqual(nearestPlainToPrevious, static_cast<float>(state.clearanceLimit));
    if (confirmed) state.aimBoardPoint = previous;
  }

  if (candidate == kNoPoint) return kNoPoint;
  state.previousDistances = DistancesTo(candidate, samples.dark);
  state.previousBest = best;
  state.previousCandidate = candidate;
  if (!confirmed) {
    state.aimHoldTime = 0;
    return kNoPoint;
  }
  // The more room around the point, the longer the press.
  const int32_t factor = IsSeen(signature, kHoldFactorPosition) ? 4 : 5;
  const int32_t hold = 2 * factor * static_cast<int32_t>(nearestDarkToPrevious * 0.5);
  state.aimHoldTime = std::min(hold, kMaxHoldTime);
  const Rect region = BoardRegion(anchor);
  return {previous.x + region.left, previous.y + region.top};
}

}  // namespace zephyrin
