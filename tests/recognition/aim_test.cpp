#include "recognition/aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "pixels/point_distance.h"
#include "pixels/screen_capture.h"
#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "resources/art/resource_ids.h"
#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using pixel_test::Paint;
using pixel_test::PixelAt;

constexpr Rect kGameOuter{50, 40, 750, 540};  // screen coordinates
constexpr Point kAnchor{420, 340};            // game-window coordinates
constexpr Point kBoardCorner{26, 32};         // the board's top-left corner in the game window
constexpr Point kNone{-1, -1};
constexpr uint32_t kStartTick = 5000;

// The lowest, rightmost sample of the band that candidates come from.
constexpr Point kLastBandSample{546, 252};

Point InWindow(Point board) { return {board.x + kBoardCorner.x, board.y + kBoardCorner.y}; }

ScreenSignature Seen(const std::vector<int>& positions) {
  ScreenSignature signature = BlankSignature();
  for (const int position : positions) signature[static_cast<size_t>(position)] = kSeen;
  return signature;
}

Bitmap EmptyBoard() {
  static const ArtResources art;  // draws each picture once
  return art.LoadBitmap(resource::kEmptyBoard);
}

// The empty board with objects painted on it, in board coordinates.
class Board {
 public:
  Board() : pixels_(EmptyBoard()) {}

  const Bitmap& Pixels() const { return pixels_; }
  Bitmap& Pixels() { return pixels_; }

  // Dark-edged: near black. One black pixel makes exactly one dark sample, the samples beside
  // it being 14 pixels away.
  Board& Black(Point p) {
    Paint(pixels_, p.x, p.y, Rgb(0, 0, 0));
    return *this;
  }
  Board& BlackWhere(const std::function<bool(Point)>& where) {
    ForEach(where, [this](Point p) { Black(p); });
    return *this;
  }
  // Plain: unlike the empty board, and far from black (the red channel is pushed away).
  Board& PlainWhere(const std::function<bool(Point)>& where) {
    ForEach(where, [this](Point p) {
      uint8_t* pixel = PixelAt(pixels_, p.x, p.y);
      pixel[2] = pixel[2] < 128 ? 200 : 60;
    });
    return *this;
  }
  // Plain everywhere except the disc around `centre` and the outermost rows and columns (whose
  // samples would otherwise read the black beyond the board as a dark object): the only
  // candidate left is `centre`, kept the radius from every plain sample.
  Board& PlainOutside(Point centre, float radius) {
    return PlainWhere([=](Point p) {
      const bool edge = p.x == 0 || p.y == 0 || p.x == kBoardRegionWidth - 1 || p.y == kBoardRegionHeight - 1;
      return !edge && Distance(p, centre) >= radius;
    });
  }

 private:
  void ForEach(const std::function<bool(Point)>& where, const std::function<void(Point)>& paint) {
    for (int32_t y = 0; y < kBoardRegionHeight; ++y) {
      for (int32_t x = 0; x < kBoardRegionWidth; ++x) {
        if (where({x, y})) paint({x, y});
      }
    }
  }

  Bitmap pixels_;
};

// The game window on the simulated desktop, its board shown at the anchor's offset, and the
// aim state of a program started at kStartTick.
struct AimRig {
  explicit AimRig(Bitmap reference = EmptyBoard()) {
    if (reference) sim.resources.Add(resource::kEmptyBoard, std::move(reference));
  }

  // Shows the board, takes the game window's snapshot and looks.
  Point Look(const Board& board, const ScreenSignature& signature = BlankSignature(), uint32_t now = kStartTick) {
    Bitmap picture = pixel_test::Filled(kGameOuter.right - kGameOuter.left, kGameOuter.bottom - kGameOuter.top,
                                        Rgb(120, 120, 120));
    const Bitmap& pixels = board.Pixels();
    for (int32_t y = 0; y < kBoardRegionHeight; ++y) {
      for (int32_t x = 0; x < kBoardRegionWidth; ++x) {
        const uint8_t* from = pixels.TopRow(y) + static_cast<size_t>(x) * 3;
        Paint(picture, kBoardCorner.x + x, kBoardCorner.y + y, Rgb(from[2], from[1], from[0]));
      }
    }
    sim.windows.SetPicture(game, std::move(picture));
    capture.SnapshotWindow(game);
    return ComputeAim(state, capture, game, kAnchor, signature, now);
  }

  SimDesktop sim;
  const WindowHandle game = sim.windows.Create({.className = "Browser", .title = "Game", .rect = kGameOuter});
  ScreenCapture capture{sim.windows, sim.resources};
  AimState state{kStartTick};
};

TEST(Aim, BoardRegionLiesAtTheAnchorsOffset) {
  EXPECT_EQ(BoardRegion(kAnchor), (Rect{26, 32, 585, 312}));
  EXPECT_EQ(BoardRegion({394, 308}), (Rect{0, 0, kBoardRegionWidth - 1, kBoardRegionHeight - 1}));
}

TEST(Aim, EmptyBoardIsAimedAtTheLowestRightmostSampleOnlyOnceConfirmed) {
  AimRig rig;
  EXPECT_EQ(rig.Look(Board()), kNone);
  EXPECT_EQ(rig.state.aimHoldTime, 0);
  EXPECT_EQ(rig.state.aimBoardPoint, (Point{0, 0}));
  EXPECT_EQ(rig.state.previousCandidate, kLastBandSample);

  // Nothing dark anywhere: the distance is 10000, so the press is as long as it gets.
  EXPECT_EQ(rig.Look(Board()), (Point{572, 284}));
  EXPECT_EQ(rig.state.aimHoldTime, 1500);
  EXPECT_EQ(rig.state.aimBoardPoint, kLastBandSample);
}

TEST(Aim, CandidatesKeepTheDistanceLimitFromDarkObjects) {
  // Everything at least `paintFrom` away from T is black, so T is the sample farthest from the
  // dark samples, at the nearest grid distance beyond: 14 * sqrt(74) = 120.43 past 120.0, or
  // 14 * sqrt(73) = 119.60 past 119.0.
  constexpr Point kT{280, 210};
  struct Case {
    float paintFrom;
    bool farIndicator;  // signature position 20: the limit is 300 instead of 120
    Point expected;
    int32_t expectedLimit;
  };
  for (const Case& c : {
           Case{120.0f, false, InWindow(kT), 120},
           Case{120.0f, true, kNone, 300},
           Case{119.0f, false, kNone, 120},
       }) {
    AimRig rig;
    Board board;
    board.BlackWhere([&](Point p) { return Distance(p, kT) >= c.paintFrom; });
    const ScreenSignature signature = c.farIndicator ? Seen({20}) : BlankSignature();
    rig.Look(board, signature);
    EXPECT_EQ(rig.Look(board, signature), c.expected) << c.paintFrom << " " << c.farIndicator;
    EXPECT_EQ(rig.state.distanceLimit, c.expectedLimit);
    if (c.expected != kNone) {
      EXPECT_EQ(rig.state.aimHoldTime, 600);  // 2 x 5 x trunc(120.43 / 2)
    }
  }
}

TEST(Aim, DarkObjectComingCloserThan220SpoilsTheCandidate) {
  // The plain board leaves the last band sample as the only candidate; single black pixels are
  // the dark objects. Their distances to it are compared nearest first, then second nearest.
  constexpr Point k154{392, 252};
  constexpr Point k182{364, 252};
  struct Case {
    std::vector<Point> first;
    std::vector<Point> second;
    Point expected;
    int32_t expectedHold;
  };
  for (const Case& c : {
           Case{{k182}, {k154}, kNone, 0},                                 // closer, within reach
           Case{{{294, 252}}, {{308, 252}}, InWindow(kLastBandSample), 1190},  // 252 -> 238: out of reach
           Case{{k154}, {k182}, InWindow(kLastBandSample), 910},             // farther
           Case{{k182}, {k182}, InWindow(kLastBandSample), 910},             // still
           // The nearest stays at 154 while the second comes from 210 to 182 (above it, so
           // sampled first).
           Case{{{546, 42}, k154}, {{546, 70}, k154}, kNone, 0},
           Case{{{546, 70}, k154}, {{546, 42}, k154}, InWindow(kLastBandSample), 770},
       }) {
    AimRig rig;
    Board first;
    first.PlainOutside(kLastBandSample, 96.0f);
    for (const Point& p : c.first) first.Black(p);
    Board second;
    second.PlainOutside(kLastBandSample, 96.0f);
    for (const Point& p : c.second) second.Black(p);
    EXPECT_EQ(rig.Look(first), kNone);
    EXPECT_EQ(rig.Look(second), c.expected) << c.first[0].x << "," << c.first[0].y;
    EXPECT_EQ(rig.state.aimHoldTime, c.expectedHold);
  }
}

TEST(Aim, HoldTimeGrowsWithRoomAndShrinksWithTheIndicator) {
  struct Case {
    std::vector<Point> dark;
    bool indicator;  // signature position 16
    int32_t expectedHold;
  };
  for (const Case& c : {
           Case{{{420, 168}}, false, 750},  // 151.43 away: 2 x 5 x 75
           Case{{{420, 168}}, true, 600},   // 2 x 4 x 75
           Case{{{392, 252}}, false, 770},  // 154 away: 2 x 5 x 77
           Case{{{392, 252}}, true, 616},
           Case{{}, false, 1500},  // nothing dark: capped
           Case{{}, true, 1500},
       }) {
    AimRig rig;
    Board board;
    board.PlainOutside(kLastBandSample, 96.0f);
    for (const Point& p : c.dark) board.Black(p);
    const ScreenSignature signature = c.indicator ? Seen({16}) : BlankSignature();
    rig.Look(board, signature);
    EXPECT_EQ(rig.Look(board, signature), InWindow(kLastBandSample));
    EXPECT_EQ(rig.state.aimHoldTime, c.expectedHold) << c.dark.size() << " " << c.indicator;
  }
}

TEST(Aim, ChangedSamplesAreDarkWithANearBlackPixelWithinTen) {
  // On the plain board (hold 1500 with nothing dark) one pixel is painted; the hold tells how
  // far the nearest dark sample is from the only candidate.
  struct Case {
    Point at;
    std::optional<Colour> colour;  // none: plain
    int32_t expectedHold;
  };
  for (const Case& c : {
           Case{{392, 252}, Rgb(40, 40, 40), 770},  // near black: 154 away
           Case{{392, 252}, Rgb(41, 0, 0), 1500},   // not near black: a plain sample
           Case{{392, 252}, Rgb(0, 0, 41), 1500},
           // 10 to the left of the sample 154 away it darkens that one too; 11 to the left and
           // 10 above it, only the samples 168 away.
           Case{{382, 252}, Rgb(0, 0, 0), 770},
           Case{{381, 242}, Rgb(0, 0, 0), 840},
           // A changed sample on the top row reads the black above the board: dark, 252 away.
           Case{{546, 0}, std::nullopt, 1260},
       }) {
    AimRig rig;
    Board board;
    board.PlainOutside(kLastBandSample, 96.0f);
    if (c.colour) {
      Paint(board.Pixels(), c.at.x, c.at.y, *c.colour);
    } else {
      board.PlainWhere([&](Point p) { return p == c.at; });
    }
    rig.Look(board);
    EXPECT_EQ(rig.Look(board), InWindow(kLastBandSample));
    EXPECT_EQ(rig.state.aimHoldTime, c.expectedHold) << c.at.x << "," << c.at.y;
  }
}

TEST(Aim, ClearanceFromPlainObjectsRelaxesWhileNoShotIsMade) {
  // Plain samples from 50.48 pixels on: the last band sample qualifies once the limit is 50.
  Board board;
  board.PlainOutside(kLastBandSample, 50.0f);
  struct Case {
    uint32_t lastShot;
    uint32_t elapsed;
    int32_t expectedLimit;
  };
  for (const Case& c : {
           Case{kStartTick, 0, 95},
           Case{kStartTick, 29999, 95},
           Case{kStartTick, 30000, 50},
           Case{kStartTick, 59999, 50},
           Case{kStartTick, 60000, 25},
           Case{0xFFFFF000u, 30000, 50},  // the tick count wraps in between
           Case{0xFFFFF000u, 60000, 25},
       }) {
    AimRig rig;
    rig.state.lastShotTime = c.lastShot;
    rig.Look(board, BlankSignature(), c.lastShot + c.elapsed);
    EXPECT_EQ(rig.state.clearanceLimit, c.expectedLimit) << c.lastShot << " + " << c.elapsed;
    EXPECT_EQ(rig.state.previousCandidate, c.expectedLimit <= 50 ? kLastBandSample : kNone);
  }

  AimRig rig;
  rig.Look(board, BlankSignature(), kStartTick + 60000);
  rig.state.RecordShot(kStartTick + 61000);
  EXPECT_EQ(rig.state.clearanceLimit, 95);
  rig.Look(board, BlankSignature(), kStartTick + 61000 + 29999);
  EXPECT_EQ(rig.state.clearanceLimit, 95);
}

TEST(Aim, LeftEdgeColumnIsNeverACandidate) {
  // A minute after the last shot plain samples need only be 25 away: with plain from column 28
  // on, the left-edge samples would qualify, but that column is left out.
  Board board;
  board.PlainWhere([](Point p) { return p.x >= 28 && p.y > 0 && p.y < kBoardRegionHeight - 1; });
  AimRig rig;
  rig.Look(board, BlankSignature(), kStartTick + 60000);
  EXPECT_EQ(rig.state.clearanceLimit, 25);
  EXPECT_EQ(rig.state.previousCandidate, kNone);
}

TEST(Aim, BottomLeftFigureZoneIsNeverSampled) {
  // The only candidate sits just above the zone; black in the zone would be dark samples 14
  // pixels from it, black just beside the zone is one.
  constexpr Point kAboveZone{42, 252};
  struct Case {
    Rect black;  // inclusive, board coordinates
    Point expected;
  };
  for (const Case& c : {
           Case{{24, 265, 82, 280}, InWindow(kAboveZone)},
           Case{{83, 266, 83, 266}, kNone},
       }) {
    AimRig rig;
    Board board;
    board.PlainOutside(kAboveZone, 96.0f).BlackWhere([&](Point p) {
      return p.x >= c.black.left && p.x <= c.black.right && p.y >= c.black.top && p.y <= c.black.bottom;
    });
    rig.Look(board);
    EXPECT_EQ(rig.Look(board), c.expected) << c.black.left;
  }
}

TEST(Aim, LookWithoutCandidateKeepsThePreviousState) {
  AimRig rig;
  rig.Look(Board());
  rig.Look(Board());
  ASSERT_EQ(rig.state.aimHoldTime, 1500);

  // Plain all over: no sky in the band, and the last point has lost its clearance.
  Board plain;
  plain.PlainOutside({-1000, -1000}, 0.0f);
  EXPECT_EQ(rig.Look(plain), kNone);
  EXPECT_EQ(rig.state.aimHoldTime, 1500);
  EXPECT_EQ(rig.state.previousCandidate, kLastBandSample);
  EXPECT_EQ(rig.state.aimBoardPoint, kLastBandSample);

  // So the kept candidate is confirmed by the very next look.
  EXPECT_EQ(rig.Look(Board()), InWindow(kLastBandSample));
}

TEST(Aim, ConfirmationIsRecordedEvenWhenTheLookFindsNoCandidate) {
  AimRig rig;
  rig.Look(Board());
  // Every band sample lies within 300 of this dark object, so with the far limit nothing
  // qualifies; the previous candidate still stands.
  Board board;
  board.Black({280, 210});
  EXPECT_EQ(rig.Look(board, Seen({20})), kNone);
  EXPECT_EQ(rig.state.aimBoardPoint, kLastBandSample);
  EXPECT_EQ(rig.state.aimHoldTime, 0);
  EXPECT_EQ(rig.state.previousCandidate, kLastBandSample);
}

// The comparison with the previous look cannot see every change: a look without dark objects
// leaves nothing to compare with, and one made before a crosswind rose kept the shorter limit.
// A point confirmed that way is not shot at while a dark object lies within this look's limit;
// the next look confirms this look's own candidate instead.
TEST(Aim, AConfirmedPointIsNotShotAtWithinTheDistanceLimit) {
  struct Case {
    std::vector<Point> first;
    std::vector<Point> second;
    ScreenSignature signature;  // of the second look; the first is calm
    Point next;
  };
  for (const Case& c : {
           // (546, 252) from the empty board; then a dark object 98 from it.
           Case{{}, {{448, 252}}, BlankSignature(), {14, 168}},
           // (14, 168), 414 from the dark object; then in a crosswind one 238 from it, not closer
           // than 220 but within 300.
           Case{{{420, 252}}, {{252, 168}}, Seen({20}), kLastBandSample},
       }) {
    AimRig rig;
    Board first;
    for (const Point& p : c.first) first.Black(p);
    Board second;
    for (const Point& p : c.second) second.Black(p);
    EXPECT_EQ(rig.Look(first), kNone);
    EXPECT_EQ(rig.Look(second, c.signature), kNone) << c.second[0].x;
    EXPECT_EQ(rig.state.aimHoldTime, 0);
    EXPECT_EQ(rig.Look(second, c.signature), InWindow(c.next)) << c.second[0].x;
    EXPECT_EQ(rig.state.aimHoldTime, 1500);
  }
}

TEST(Aim, GameWindowSmallerThanTheGameGivesNoAimBeyondIt) {
  // The board is cut at the window's edge; what lies beyond reads black, so it is never sky and keeps
  // candidates away like a dark object.
  struct Case {
    int32_t width;
    int32_t height;
    Point expected;
  };
  for (const Case& c : {
           Case{0, 0, kNone},
           Case{1, 1, kNone},
           Case{300, 200, kNone},  // the band lies below the window
           Case{700, 290, kNone},  // the band shows, but within reach of the black below it
           // Only the left part shows: the point farthest from the black beyond it, on the left
           // edge (the bottom rows sample 391 and 405, so row 238 is a hair farther than 252).
           Case{420, 500, InWindow({14, 238})},
       }) {
    AimRig rig;
    rig.sim.windows.Move(
        rig.game, {kGameOuter.left, kGameOuter.top, kGameOuter.left + c.width, kGameOuter.top + c.height});
    rig.Look(Board());
    EXPECT_EQ(rig.Look(Board()), c.expected) << c.width << " x " << c.height;
    if (c.expected == kNone) {
      EXPECT_EQ(rig.state.previousCandidate, kNone);
      EXPECT_EQ(rig.state.aimHoldTime, 0);
    }
  }
}

TEST(Aim, NothingToCompareMeansNoAim) {
  AimRig missingReference{Bitmap()};
  AimRig wrongReference{pixel_test::Filled(100, 50, Rgb(1, 2, 3))};
  for (AimRig* rig : {&missingReference, &wrongReference}) {
    rig->Look(Board());
    EXPECT_EQ(rig->Look(Board()), kNone);
    EXPECT_EQ(rig->state.previousCandidate, kNone);
    EXPECT_EQ(rig->state.aimHoldTime, 0);
  }
}

// The board read in place in the snapshot answers as the board cropped and compared whole: the
// game window sits at the screen's origin, so a look through the desktop window (a capture and a
// full difference picture) sees the same pixels at the same coordinates.
TEST(Aim, ReadingTheBoardInPlaceAnswersAsTheWholeDifference) {
  std::mt19937 random(11);
  const auto pick = [&](int below) { return static_cast<int32_t>(random() % static_cast<uint32_t>(below)); };
  SimDesktop sim;
  sim.resources.Add(resource::kEmptyBoard, EmptyBoard());
  const WindowHandle game = sim.windows.Create({.className = "Browser", .title = "Game", .rect = {0, 0, 700, 500}});
  ScreenCapture capture{sim.windows, sim.resources};
  AimState inPlace{kStartTick};
  AimState whole{kStartTick};
  int aimed = 0;
  for (int look = 0; look < 40; ++look) {
    Board board;
    for (int objects = pick(6); objects > 0; --objects) {
      const Point centre{pick(kBoardRegionWidth), pick(kBoardRegionHeight)};
      const float radius = static_cast<float>(3 + pick(30));
      const Colour edge = pick(3) == 0 ? Rgb(static_cast<uint8_t>(pick(60)), 20, 30) : Rgb(0, 0, 0);
      if (pick(2) == 0) {
        board.BlackWhere([&](Point p) { return std::fabs(Distance(p, centre) - radius) < 1.0f; });
        board.PlainWhere([&](Point p) { return Distance(p, centre) < radius - 1.0f; });
        if (edge != 0) Paint(board.Pixels(), centre.x, centre.y, edge);
      } else {
        board.PlainWhere([&](Point p) { return Distance(p, centre) < radius; });
      }
    }
    Bitmap picture = pixel_test::Filled(700, 500, Rgb(120, 120, 120));
    for (int32_t y = 0; y < kBoardRegionHeight; ++y) {
      for (int32_t x = 0; x < kBoardRegionWidth; ++x) {
        Paint(picture, kBoardCorner.x + x, kBoardCorner.y + y, pixel_test::ColourAt(board.Pixels(), x, y));
      }
    }
    sim.windows.SetPicture(game, std::move(picture));
    capture.SnapshotWindow(game);
    const ScreenSignature signature = Seen(pick(2) ? std::vector<int>{16} : std::vector<int>{20});
    const uint32_t now = kStartTick + static_cast<uint32_t>(look) * 4000;
    if (look % 7 == 6) {
      inPlace.RecordShot(now);
      whole.RecordShot(now);
    }
    const Point expected = ComputeAim(whole, capture, sim.windows.DesktopWindow(), kAnchor, signature, now);
    ASSERT_EQ(ComputeAim(inPlace, capture, game, kAnchor, signature, now), expected) << "look " << look;
    ASSERT_EQ(inPlace.aimHoldTime, whole.aimHoldTime) << "look " << look;
    ASSERT_EQ(inPlace.aimBoardPoint, whole.aimBoardPoint) << "look " << look;
    ASSERT_EQ(inPlace.previousCandidate, whole.previousCandidate) << "look " << look;
    ASSERT_EQ(inPlace.previousDistances, whole.previousDistances) << "look " << look;
    ASSERT_EQ(inPlace.clearanceLimit, whole.clearanceLimit) << "look " << look;
    aimed += expected != kNone;
  }
  EXPECT_GT(aimed, 5);
}

}  // namespace
}  // namespace zephyrin
