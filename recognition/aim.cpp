#include "recognition/aim.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "pixels/colour_search.h"
#include "pixels/cx_image.h"
#include "pixels/float_compare.h"
#include "pixels/pixel_run_test.h"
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

constexpr int32_t kMaxHoldTime = 1500;

struct BoardSamples {
  std::vector<Point> sky;    // as on the empty board
  std::vector<Point> dark;   // changed, with a near-black pixel close by
  std::vector<Point> plain;  // changed otherwise
};

bool InFigureZone(int32_t x, int32_t y) { return y >= kZoneTop && x >= kZoneLeft && x <= kZoneRight; }

// The samples in board order, classified by `isSky(x, y)` (the pixel is the empty board's) and,
// for the others, `isDark(x, y)` (a near-black pixel lies within kDarkReach of it).
template <class IsSky, class IsDark>
BoardSamples SampleBoard(IsSky isSky, IsDark isDark) {
  BoardSamples samples;
  for (int32_t y = 0; y < kBoardRegionHeight; y += kSampleStep) {
    int32_t x = 0;
    while (x < kBoardRegionWidth) {
      if (InFigureZone(x, y)) {
        ++x;
        continue;
      }
      const Point sample{x, y};
      if (isSky(x, y)) {
        samples.sky.push_back(sample);
      } else {
        (isDark(x, y) ? samples.dark : samples.plain).push_back(sample);
      }
      x += kSampleStep;
    }
  }
  return samples;
}

Rect DarkSquare(int32_t x, int32_t y) { return {x - kDarkReach, y - kDarkReach, x + kDarkReach, y + kDarkReach}; }

// The board cropped, its difference with the empty board made whole and flipped top-down, the
// squares counted on the crop. Any depth; nothing when the two cannot be compared.
std::optional<BoardSamples> SampleDifference(const ScreenCapture& capture, WindowHandle gameWindow, Point anchor) {
  const Bitmap board = capture.CaptureRect(gameWindow, BoardRegion(anchor));
  CxImage difference;
  difference.CreateFromBitmap(capture.DiffAgainstResource(resource::kEmptyBoard, board, 0, 0, 0));
  // Without a board, or without an empty board of the board's size, there is nothing to compare.
  const bool comparable = board && difference.Width() == kBoardRegionWidth &&
                          difference.Height() == kBoardRegionHeight && difference.BitsPerPixel() == 24;
  if (!comparable) return std::nullopt;
  difference.FlipRows();  // row y is now board row y from the top
  return SampleBoard(
      [&](int32_t x, int32_t y) {
        const uint8_t* pixel = difference.PixelRow(y) + static_cast<size_t>(x) * 3;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
      },
      // Pixels of the square beyond the board read as black, so they count.
      [&](int32_t x, int32_t y) {
        return CountColourInBitmap(board, Rgb(0, 0, 0), DarkSquare(x, y), kNearBlackTolerance) > 0;
      });
}

// The same answers read in place: the board's pixels straight from a 24- or 32-bit snapshot (HB
// bytes per pixel), compared with the empty board (RB bytes per pixel) only where sampled, and a
// square looked at only until its first near-black pixel. Pixels beyond the snapshot, and squares
// reaching beyond the board, are black as in a crop.
template <size_t HB, size_t RB>
BoardSamples SampleInPlace(const Bitmap& snapshot, const Bitmap& reference, const Rect& region) {
  const PixelRunTest<HB> nearBlack(ChannelBounds{{0, 0, 0}, {kNearBlackTolerance, kNearBlackTolerance,
                                                              kNearBlackTolerance}});
  const uint8_t* const end = snapshot.Bits() + snapshot.SizeBytes();
  const auto inSnapshot = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < snapshot.Width() && y < snapshot.Height();
  };
  return SampleBoard(
      [&](int32_t x, int32_t y) {
        const uint8_t* wanted = reference.TopRow(y) + static_cast<size_t>(x) * RB;
        const int32_t sx = region.left + x;
        const int32_t sy = region.top + y;
        if (!inSnapshot(sx, sy)) return wanted[0] == 0 && wanted[1] == 0 && wanted[2] == 0;
        const uint8_t* pixel = snapshot.TopRow(sy) + static_cast<size_t>(sx) * HB;
        return pixel[0] == wanted[0] && pixel[1] == wanted[1] && pixel[2] == wanted[2];
      },
      [&](int32_t x, int32_t y) {
        const Rect square = DarkSquare(x, y);
        const bool onBoard = square.left >= 0 && square.top >= 0 && square.right < kBoardRegionWidth &&
                             square.bottom < kBoardRegionHeight;
        const Rect at{region.left + square.left, region.top + square.top, region.left + square.right,
                      region.top + square.bottom};
        if (!onBoard || !inSnapshot(at.left, at.top) || !inSnapshot(at.right, at.bottom)) return true;
        for (int32_t row = at.top; row <= at.bottom; ++row) {
          const uint8_t* pixels = snapshot.TopRow(row) + static_cast<size_t>(at.left) * HB;
          if (nearBlack.AnyWithin(pixels, static_cast<size_t>(at.right - at.left + 1), end)) return true;
        }
        return false;
      });
}

bool IsDirect(const Bitmap& bitmap) { return bitmap.BitsPerPixel() == 24 || bitmap.BitsPerPixel() == 32; }

// The board's samples, read in place where the snapshot and the empty board allow it.
std::optional<BoardSamples> SampleBoardOf(const ScreenCapture& capture, WindowHandle gameWindow, Point anchor) {
  const Bitmap& snapshot = capture.WindowSnapshot();
  const Bitmap& reference = capture.Resource(resource::kEmptyBoard);
  if (!capture.ReadsSnapshot(gameWindow) || !IsDirect(snapshot) || !IsDirect(reference)) {
    return SampleDifference(capture, gameWindow, anchor);
  }
  if (reference.Width() != kBoardRegionWidth || reference.Height() != kBoardRegionHeight) return std::nullopt;
  // The board in the snapshot's own coordinates: a snapshot of a part of the window begins at its
  // origin, and holds nothing beyond that part, as a crop of it would not.
  const Point origin = capture.SnapshotOrigin();
  const Rect board = BoardRegion(anchor);
  const Rect region{board.left - origin.x, board.top - origin.y, board.right - origin.x, board.bottom - origin.y};
  const bool wide = snapshot.BitsPerPixel() == 32;
  if (reference.BitsPerPixel() == 32) {
    return wide ? SampleInPlace<4, 4>(snapshot, reference, region) : SampleInPlace<3, 4>(snapshot, reference, region);
  }
  return wide ? SampleInPlace<4, 3>(snapshot, reference, region) : SampleInPlace<3, 3>(snapshot, reference, region);
}

// The chain of FloatLess from kFar over the samples in order. A sample whose squared distance is
// not below the nearest one's so far cannot be less than it, so only the others are measured.
float NearestDistance(Point point, const std::vector<Point>& samples) {
  float nearest = kFar;
  int64_t nearestSquare = static_cast<int64_t>(kFar) * static_cast<int64_t>(kFar);
  for (const Point& sample : samples) {
    const int64_t dx = int64_t{sample.x} - point.x;
    const int64_t dy = int64_t{sample.y} - point.y;
    const int64_t square = dx * dx + dy * dy;
    if (square >= nearestSquare) continue;
    const float distance = Distance(sample, point);
    if (FloatLess(distance, nearest)) {
      nearest = distance;
      nearestSquare = square;
    }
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
    const float nextCurrent = NextAbove(current, lastCurrent);
    const float nextPrevious = NextAbove(previous, lastPrevious);
    // Once neither walk moves, every later step repeats this one.
    const bool stuck = i > 0 && nextCurrent == lastCurrent && nextPrevious == lastPrevious;
    lastCurrent = nextCurrent;
    lastPrevious = nextPrevious;
    if (FloatLess(lastCurrent, lastPrevious) && FloatLess(lastCurrent, kApproachReach)) return true;
    if (stuck) return false;
  }
  return false;
}

void UpdateLimits(AimState& state, const ScreenSignature& signature, uint32_t nowTick) {
  const uint32_t sinceShot = nowTick - state.lastShotTime;  // unsigned: the tick count wraps
  if (sinceShot > kFirstRelaxAfter) state.clearanceLimit = kRelaxedClearance;
  if (sinceShot > kSecondRelaxAfter) state.clearanceLimit = kLeastClearance;
  state.distanceLimit = IsSeen(signature, position::kDistanceIndicator) ? kFarDistanceLimit : AimState::kNearDistanceLimit;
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
  const std::optional<BoardSamples> read = SampleBoardOf(capture, gameWindow, anchor);
  if (!read) return kNoPoint;
  const BoardSamples& samples = *read;

  // This look's candidate: the eligible sky sample farthest from the dark-edged objects; ties go
  // to the later sample.
  float best = 0.0f;
  Point candidate = kNoPoint;
  for (const Point& sky : samples.sky) {
    if (sky.y <= kBandAbove || sky.y >= kBandBelow || sky.x <= kBandLeftOf) continue;
    const float nearestDark = NearestDistance(sky, samples.dark);
    if (!FloatGreaterOrEqual(nearestDark, best) ||
        !FloatGreaterOrEqual(nearestDark, static_cast<float>(state.distanceLimit))) {
      continue;
    }
    if (FloatGreaterOrEqual(NearestDistance(sky, samples.plain), static_cast<float>(state.clearanceLimit))) {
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
  // The point is shot at only while it keeps this look's distance limit, as a candidate must: the
  // look that found it may have been of another screen (one without dark-edged objects leaves
  // nothing to compare with), or have had the shorter limit before a crosswind rose.
  const bool keepsLimit = FloatGreaterOrEqual(nearestDarkToPrevious, static_cast<float>(state.distanceLimit));
  if (!confirmed || !keepsLimit) {
    state.aimHoldTime = 0;
    return kNoPoint;
  }
  // The more room around the point, the longer the press.
  const int32_t factor = IsSeen(signature, position::kHoldFactorIndicator) ? 4 : 5;
  const int32_t hold = 2 * factor * static_cast<int32_t>(nearestDarkToPrevious * 0.5);
  state.aimHoldTime = std::min(hold, kMaxHoldTime);
  const Rect region = BoardRegion(anchor);
  return {previous.x + region.left, previous.y + region.top};
}

}  // namespace zephyrin
