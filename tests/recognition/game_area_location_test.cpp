/*
 * Checks how the game is found and followed inside a window of a simulated desktop. Most tests
 * draw markers on a flat picture, give it to a window through the rig and call LocateGameArea
 * repeatedly. Without a lock, successive calls search six pieces of the window in turn, phases 1
 * to 6; with one, a call looks around the last marker and reports phase 7. The phase carries over
 * between calls, so the number and order of calls matter in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pixels/bitmap_region.h"
#include "recognition/game_screen.h"
#include "tests/recognition/game_fixture.h"

namespace zephyrin {
namespace {

using game_test::DrawPrimary;
using game_test::DrawSecondary;
using game_test::kBackdrop;
using game_test::Rig;
using game_test::Solid;

// Screen coordinates with right and bottom exclusive. Markers and anchors count from the window's
// own top left corner instead.
constexpr Rect kWindow{100, 50, 1100, 850};  // 1000 x 800

Bitmap GameAt(Point marker) {
  Bitmap picture = Solid(1000, 800, kBackdrop);
  DrawPrimary(picture, marker);
  return picture;
}

TEST(GameAreaLocationTest, LocksWithinSixCallsWhereverTheMarkerIs) {
  struct Case {
    std::string name;
    Point marker;
    int call;
    bool leftThird;
  };
  // The expected call is also the phase. A marker at x = 500 or y = 400 sits on the line where
  // quarters meet, so no quarter holds it whole and it waits for the pieces laid across the
  // middle, 5 and 6.
  for (const Case& c :
       {Case{"top-left quarter", {200, 150}, 1, true}, Case{"top-right", {700, 150}, 2, false},
        Case{"bottom-left", {200, 600}, 3, true}, Case{"bottom-right", {700, 600}, 4, false},
        Case{"across the vertical middle", {500, 150}, 5, false},
        Case{"across the horizontal middle", {200, 400}, 6, true}}) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.AddWindow(kWindow, GameAt(c.marker));
    EXPECT_EQ(rig.LocateWithin(6), c.call);
    EXPECT_EQ(rig.screen.SearchPhase(), c.call);
    EXPECT_TRUE(rig.screen.Locked());
    EXPECT_TRUE(rig.screen.IsGameAreaLocated());
    EXPECT_EQ(rig.screen.Anchor(), c.marker);
    EXPECT_EQ(rig.screen.LastMarker(), c.marker);
    EXPECT_EQ(rig.screen.AnchorInLeftThird(), c.leftThird);
    // The region table moves with the anchor: for a marker at (200, 150) this region is {189, 142,
    // 324, 161}.
    EXPECT_EQ(rig.screen.RegionTable()[0],
              (Rect{c.marker.x - 11, c.marker.y - 8, c.marker.x + 124, c.marker.y + 11}));
  }
}

TEST(GameAreaLocationTest, NothingFoundCyclesThroughTheSixPieces) {
  Rig rig;
  rig.AddWindow(kWindow, Solid(1000, 800, kBackdrop));
  for (const int phase : {1, 2, 3, 4, 5, 6, 1, 2}) {
    EXPECT_FALSE(rig.screen.LocateGameArea());
    EXPECT_EQ(rig.screen.SearchPhase(), phase);
    EXPECT_TRUE(rig.screen.IsGameWindowFound());
    EXPECT_FALSE(rig.screen.IsGameAreaLocated());
    EXPECT_EQ(rig.screen.Anchor(), (Point{0, 0}));
  }
}

// Each search captures the piece it searches; the look that follows a lock and a locked look,
// what a look reads around the anchor. What a
// look reads reaches from the corner buttons (403 left of the anchor) and the indicators (442
// above it) to a "Play Again" found at the right and bottom of its search area (368 right of the
// anchor, and its frame check 114 below it); the window cuts it at the right.
TEST(GameAreaLocationTest, ASearchCapturesItsPieceAndALockWhatTheLookReads) {
  Rig rig;
  rig.AddWindow(kWindow, GameAt({700, 600}));
  struct Piece {
    Point origin;
    PixelSize size;
  };
  // The quarters run from 0 to 500 and 500 to 1000 across, both ends counted, hence 501;
  // neighbours share column 500 and row 400.
  for (const Piece& piece : {Piece{{0, 0}, {501, 401}}, Piece{{500, 0}, {501, 401}}, Piece{{0, 400}, {501, 401}}}) {
    EXPECT_FALSE(rig.screen.LocateGameArea());
    EXPECT_EQ(rig.screen.Capture().SnapshotOrigin(), piece.origin);
    EXPECT_EQ(BitmapSize(rig.screen.Capture().WindowSnapshot()), piece.size);
  }
  EXPECT_TRUE(rig.screen.LocateGameArea());  // the bottom-right quarter
  EXPECT_EQ(rig.screen.Capture().SnapshotOrigin(), (Point{700 - 403, 600 - 442}));
  // 704 x 557. To the right the look would reach 700 + 368 = 1068 and is cut at 1000; at the
  // bottom it reaches 600 + 114 = 714.
  EXPECT_EQ(BitmapSize(rig.screen.Capture().WindowSnapshot()), (PixelSize{1000 - 297 + 1, 714 - 158 + 1}));
  EXPECT_FALSE(rig.screen.Capture().HoldsWholeWindow());
  // Tracked where it was: the same part.
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.Capture().SnapshotOrigin(), (Point{700 - 403, 600 - 442}));
  EXPECT_EQ(BitmapSize(rig.screen.Capture().WindowSnapshot()), (PixelSize{1000 - 297 + 1, 714 - 158 + 1}));
}

TEST(GameAreaLocationTest, LockedGameIsTrackedInTheSquareAroundTheLastMarker) {
  Rig rig;
  const WindowHandle game = rig.AddWindow(kWindow, GameAt({700, 600}));
  ASSERT_EQ(rig.LocateWithin(6), 4);

  rig.sim.windows.SetPicture(game, GameAt({710, 608}));
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.SearchPhase(), 7);
  EXPECT_EQ(rig.screen.Anchor(), (Point{710, 608}));
  // Found off the last anchor: looked for again in what every anchor of the square reads, 25 off
  // the last marker or 98 left of and 4 below a letter there.
  EXPECT_EQ(rig.screen.Capture().SnapshotOrigin(), (Point{700 - 25 - 98 - 403, 600 - 25 - 442}));
  // From the origin (174, 133) this is 827 x 611, with the lower edge at 743.
  EXPECT_EQ(BitmapSize(rig.screen.Capture().WindowSnapshot()),
            (PixelSize{1000 - 174 + 1, 600 + 25 + 4 + 114 - 133 + 1}));

  // Still in the same quarter, but beyond the square: lost, and the search starts over.
  rig.sim.windows.SetPicture(game, GameAt({750, 608}));
  // The square now lies around (710, 608) and reaches 25 each way, to x = 735, so a marker at 750
  // is out of it. The failing call still reports phase 7; the next one starts at 1.
  EXPECT_FALSE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.SearchPhase(), 7);
  EXPECT_FALSE(rig.screen.Locked());
  EXPECT_EQ(rig.screen.Anchor(), (Point{0, 0}));
  EXPECT_FALSE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.SearchPhase(), 1);
}

TEST(GameAreaLocationTest, ResizeByOnePixelDropsTheLock) {
  for (const Rect resized : {Rect{100, 50, 1101, 850}, Rect{100, 50, 1100, 849}}) {
    Rig rig;
    const WindowHandle game = rig.AddWindow(kWindow, GameAt({700, 600}));
    ASSERT_EQ(rig.LocateWithin(6), 4);
    // Brings the phase to 7 first, so the 1 after the resize shows that the same call already
    // dropped the lock and began a new search.
    ASSERT_TRUE(rig.screen.LocateGameArea());  // tracking
    rig.sim.windows.Move(game, resized);
    EXPECT_FALSE(rig.screen.LocateGameArea());  // the top-left quarter, not the tracking square
    EXPECT_EQ(rig.screen.SearchPhase(), 1);
  }
  // Moving without resizing keeps it.
  Rig rig;
  const WindowHandle game = rig.AddWindow(kWindow, GameAt({700, 600}));
  ASSERT_EQ(rig.LocateWithin(6), 4);
  rig.sim.windows.Move(game, {0, 0, 1000, 800});
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.SearchPhase(), 7);
}

TEST(GameAreaLocationTest, SecondaryMarkersFixTheAnchorWhenThePrimaryIsMissing) {
  struct Case {
    int id;
    Point anchor;
  };
  // The first two ids put the anchor on the marker itself, the other three 98 left of and 4 below
  // it: (300 - 98, 500 + 4) = (202, 504). LastMarker keeps the marker's own place in both cases.
  for (const Case& c : {Case{157, {300, 500}}, Case{166, {300, 500}}, Case{167, {202, 504}},
                        Case{168, {202, 504}}, Case{173, {202, 504}}}) {
    SCOPED_TRACE(c.id);
    Rig rig;
    Bitmap picture = Solid(1000, 800, kBackdrop);
    DrawSecondary(picture, {300, 500}, c.id);
    rig.AddWindow(kWindow, std::move(picture));
    EXPECT_EQ(rig.LocateWithin(6), 3);
    EXPECT_EQ(rig.screen.Anchor(), c.anchor);
    EXPECT_EQ(rig.screen.LastMarker(), (Point{300, 500}));
    EXPECT_FALSE(rig.screen.AnchorInLeftThird());
  }
}

TEST(GameAreaLocationTest, PrimaryMarkerFailingItsChecksGivesWayToASecondary) {
  Rig rig;
  Bitmap picture = Solid(1000, 800, kBackdrop);
  // Both markers lie in the top-left quarter, so the fallback to the secondary has to happen
  // within the first call.
  DrawPrimary(picture, {150, 100}, 998, {.caption = false, .frame = true});
  DrawSecondary(picture, {300, 200}, 166);
  rig.AddWindow(kWindow, std::move(picture));
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.Anchor(), (Point{300, 200}));
  EXPECT_FALSE(rig.screen.AnchorInLeftThird());
}

TEST(GameAreaLocationTest, AnchorOnTheWindowEdgeIsNotLocated) {
  Rig rig;
  Bitmap picture = Solid(1000, 800, kBackdrop);
  DrawSecondary(picture, {98, 300}, 167);  // anchor (0, 304)
  rig.AddWindow(kWindow, std::move(picture));
  // The call answers true for the marker it found, while IsGameAreaLocated refuses the anchor at x
  // = 0; the two answers are not interchangeable.
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.Anchor(), (Point{0, 304}));
  EXPECT_TRUE(rig.screen.IsGameWindowFound());
  EXPECT_FALSE(rig.screen.IsGameAreaLocated());
  EXPECT_FALSE(rig.screen.IsGameForeground());
}

TEST(GameAreaLocationTest, HeldPrimaryButtonKeepsTheLastResult) {
  Rig rig;
  const WindowHandle game = rig.AddWindow(kWindow, GameAt({700, 600}));
  EXPECT_FALSE(rig.screen.LocateGameArea());
  rig.sim.hand.Press();
  EXPECT_FALSE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.SearchPhase(), 1);
  rig.sim.hand.Release();
  // The held call used up no phase: 1 is done, so phases 2, 3 and 4 follow and the lock comes on
  // the third call.
  ASSERT_EQ(rig.LocateWithin(6), 3);

  // Kept as an address for comparison, not to be read: an unchanged buffer shows that the held
  // call captured nothing, even with the window gone.
  const uint8_t* snapshot = rig.screen.Capture().WindowSnapshot().Bits();
  rig.sim.windows.Destroy(game);
  rig.sim.hand.Press();
  EXPECT_TRUE(rig.screen.LocateGameArea());
  EXPECT_EQ(rig.screen.Anchor(), (Point{700, 600}));
  EXPECT_EQ(rig.screen.Capture().WindowSnapshot().Bits(), snapshot);  // nothing captured
  rig.sim.hand.Release();
  EXPECT_FALSE(rig.screen.LocateGameArea());
  EXPECT_FALSE(rig.screen.IsGameWindowFound());
  EXPECT_EQ(rig.screen.Anchor(), (Point{0, 0}));
}

TEST(GameAreaLocationTest, NewBrowserWindowGetsOneZoomResetAfterThreeSecondsInFront) {
  const std::vector<KeyEvent> chord = {
      {keys::kControl, 0}, {keys::kZero, 0}, {keys::kZero, keys::kKeyUp}, {keys::kControl, keys::kKeyUp}};
  // Also across the wrap of the tick count.
  for (const uint32_t startTick : {7'200'000u, 0xFFFFFFFFu - 1500u}) {
    SCOPED_TRACE(startTick);
    SimConfig config;
    // The second start wraps during the wait: 3000 ms after 0xFFFFFFFF - 1500 the tick count reads
    // 1499, and the elapsed time must still come out as 3000.
    config.startTick = startTick;
    Rig rig(config);
    const WindowHandle first = rig.AddWindow(kWindow, Solid(1000, 800, kBackdrop));
    rig.screen.LocateGameArea();
    EXPECT_TRUE(rig.screen.NewWindowPending());
    rig.sim.clock.Sleep(2999);
    rig.screen.LocateGameArea();
    EXPECT_TRUE(rig.sim.input.KeyLog().empty());
    rig.sim.clock.Sleep(1);
    rig.screen.LocateGameArea();
    EXPECT_FALSE(rig.screen.NewWindowPending());
    EXPECT_EQ(rig.sim.input.KeyLog(), chord);
    rig.sim.clock.Sleep(60000);
    rig.screen.LocateGameArea();
    EXPECT_EQ(rig.sim.input.KeyLog().size(), 4u);

    // Another game window, kept behind: the reset waits until it comes to the front.
    rig.sim.windows.Destroy(first);
    const WindowHandle second = rig.sim.windows.Create(
        {.className = "MozillaWindowClass", .title = "Game", .rect = kWindow, .activate = false});
    rig.sim.windows.Create({.className = "Editor", .title = "Notes", .rect = {0, 0, 50, 50}});
    rig.screen.LocateGameArea();
    EXPECT_EQ(rig.screen.GameWindow(), second);
    EXPECT_TRUE(rig.screen.NewWindowPending());
    rig.sim.clock.Sleep(5000);
    rig.screen.LocateGameArea();
    EXPECT_EQ(rig.sim.input.KeyLog().size(), 4u);
    // No further sleep follows: the window has been pending for 5000 ms behind the other one, and
    // the first look with it in front sends the chord, four more key events.
    rig.screen.BringGameToFront();
    rig.screen.LocateGameArea();
    EXPECT_FALSE(rig.screen.NewWindowPending());
    EXPECT_EQ(rig.sim.input.KeyLog().size(), 8u);
  }
}

TEST(GameAreaLocationTest, NonBrowserWindowGetsNoKeys) {
  Rig rig;
  rig.AddWindow(kWindow, Solid(1000, 800, kBackdrop), "SomeGameHost");
  rig.screen.LocateGameArea();
  rig.sim.clock.Sleep(3000);
  rig.screen.LocateGameArea();
  // A window that is no browser must also stop being pending, not just go without keys.
  EXPECT_FALSE(rig.screen.NewWindowPending());
  EXPECT_TRUE(rig.sim.input.KeyLog().empty());
}

TEST(GameAreaLocationTest, NoWindowNoGame) {
  Rig rig;
  EXPECT_FALSE(rig.screen.LocateGameArea());
  EXPECT_FALSE(rig.screen.IsGameWindowFound());
  EXPECT_FALSE(rig.screen.Locked());
}

}  // namespace
}  // namespace zephyrin
