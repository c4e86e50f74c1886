/*
 * Pins the fixed numbers of the recognition tables and the window search against values written
 * out here. The regions are computed for one sample anchor and compared first by size, then at
 * chosen positions by absolute coordinates, so a shifted offset shows even where the size still
 * fits. The probe table and probe order are checked as constants, and the search rectangles are
 * computed for a 1000 x 800 window.
 */
#include "recognition/region_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "recognition/screen_probes.h"
#include "recognition/search_phase.h"

namespace zephyrin {
namespace {

struct Size {
  int32_t width;
  int32_t height;
  friend bool operator==(const Size&, const Size&) = default;
};

// The right and bottom edges belong to the rectangle, hence the + 1: {589, 492, 724, 511} is 136 x
// 20.
Size InclusiveSize(const Rect& r) { return {r.right - r.left + 1, r.bottom - r.top + 1}; }

TEST(RegionTableTest, RegionsHaveTheirSizesAroundTheAnchor) {
  // The pictures' sizes, position by position: a wrong offset in the table shows as a wrong size.
  constexpr std::array<Size, kProbedPositions> kSizes{
      {{136, 20}, {36, 19}, {36, 19}, {36, 19},  {100, 20}, {36, 19}, {36, 19}, {36, 19},
       {36, 19},  {36, 19}, {36, 19}, {100, 20}, {11, 4},   {18, 23}, {15, 14}, {21, 22},
       {10, 9},   {16, 14}, {11, 9},  {7, 7},    {14, 10},  {19, 14}, {10, 14}}};
  const Point anchor{600, 500};
  const RegionLayout layout = ComputeRegions(anchor);
  for (size_t position = 0; position < kProbedPositions; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(InclusiveSize(layout.regions[position]), kSizes[position]);
  }
  EXPECT_EQ(layout.regions[0], (Rect{589, 492, 724, 511}));
  EXPECT_EQ(layout.regions[11], (Rect{581, 353, 680, 372}));
  EXPECT_EQ(layout.regions[22], (Rect{746, 65, 755, 78}));
  // 23 and 24 come after the 23 probed positions; they hold a single pixel at (0, 10), far from
  // this anchor.
  EXPECT_EQ(layout.regions[23], (Rect{0, 10, 0, 10}));
  EXPECT_EQ(layout.regions[24], (Rect{0, 10, 0, 10}));
  EXPECT_EQ(layout.park, (Rect{657, 469, 772, 479}));
  EXPECT_EQ(layout.confirm, (Rect{386, 395, 588, 438}));
}

// Both hash values of every probe, written out from the game's pictures as documented, not from
// the table: a value the probes never see (a second value is rarely on screen) shows here.
TEST(RegionTableTest, ProbesLookForTheGamesPictures) {
  struct Expected {
    size_t position;
    std::array<uint32_t, 2> hashes;
    size_t count;
  };
  // Positions with equally sized regions share values: the small pair serves 1 to 3 and 5 to 10,
  // the wide pair 4 and 11.
  constexpr uint32_t kSmallA = 0x2B2FC1F1, kSmallB = 0xA7E41318;
  constexpr uint32_t kWideA = 0xFD676884, kWideB = 0x0C00DDBC;
  const std::array<Expected, kProbedPositions> expected{{
      {0, {0x31BE507A, 0x82E31459}, 2},  {1, {kSmallA, kSmallB}, 2},        {2, {kSmallA, kSmallB}, 2},
      {3, {kSmallA, kSmallB}, 2},        {4, {kWideA, kWideB}, 2},          {5, {kSmallA, kSmallB}, 2},
      {6, {kSmallA, kSmallB}, 2},        {7, {kSmallA, kSmallB}, 2},        {8, {kSmallA, kSmallB}, 2},
      {9, {kSmallA, kSmallB}, 2},        {10, {kSmallA, kSmallB}, 2},       {11, {kWideA, kWideB}, 2},
      {12, {0x23FBAC60, 0x52D944F7}, 2}, {13, {0x506B1E88, 0x59A153F5}, 2}, {14, {0x2592B8E5, 0xE1B55117}, 2},
      {15, {0x73318218, 0x3F61F591}, 2}, {16, {0x4218187F, 0}, 1},          {17, {0x0062C15A, 0}, 1},
      {18, {0x765A8067, 0}, 1},          {19, {0x1A4639E3, 0}, 1},          {20, {0xED6A5530, 0}, 1},
      {21, {0x28953839, 0}, 1},          {22, {0xD681463A, 0}, 1},
  }};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.position);
    const ProbeSpec& probe = kProbeTable[e.position];
    // The count has to match before the loop compares values; for 16 to 22 it is 1, so the 0
    // written as their second value is not compared.
    ASSERT_EQ(probe.hashCount, e.count);
    for (size_t i = 0; i < e.count; ++i) EXPECT_EQ(probe.hashes[i], e.hashes[i]) << "value " << i;
  }
}

// Sorted, the order must read 0, 1, 2 and so on; a position listed twice pushes another out and
// breaks the match at that index.
TEST(RegionTableTest, EveryProbedPositionRunsOnce) {
  std::array<size_t, kProbedPositions> sorted = kProbeOrder;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_EQ(kProbeOrder.front(), 1u);
  EXPECT_EQ(kProbeOrder[15], 0u);   // the anchor's button ...
  EXPECT_EQ(kProbeOrder[16], 11u);  // ... then the game-over search, which moves region 11
}

TEST(SearchPhaseTest, SixPiecesCoverTheWindowThenTrackingSquare) {
  // Phases 1 to 4 are the quarters. Phases 5 and 6 are strips 30 pixels either side of the middle
  // lines (500 - 30 = 470, 400 - 30 = 370), covering what straddles a seam between quarters. Phase
  // 7 reaches 25 pixels around the marker: 321 - 25 = 296.
  const Point marker{321, 654};
  const std::array<Rect, 7> expected{{{0, 0, 500, 400},
                                      {500, 0, 1000, 400},
                                      {0, 400, 500, 800},
                                      {500, 400, 1000, 800},
                                      {470, 0, 530, 800},
                                      {0, 370, 1000, 430},
                                      {296, 629, 346, 679}}};
  for (int phase = 1; phase <= 7; ++phase) {
    EXPECT_EQ(SearchRectangle(phase, 1000, 800, marker), expected[static_cast<size_t>(phase - 1)]) << phase;
  }
  EXPECT_EQ(SearchRectangle(1, 1001, 801, marker), (Rect{0, 0, 500, 400}));  // halves round down
  EXPECT_EQ(NextSearchPhase(0), 1);
  // Both the last piece and the tracking square lead back to the first quarter.
  EXPECT_EQ(NextSearchPhase(6), 1);
  EXPECT_EQ(NextSearchPhase(7), 1);
}

}  // namespace
}  // namespace zephyrin
