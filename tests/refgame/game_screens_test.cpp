// Every screen of the game, read as the assistant reads it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_layout.h"
#include "tests/refgame/digit_reading.h"
#include "tests/refgame/game_reading.h"

namespace zephyrin {
namespace {

using refgame_test::At;

// The game in its window on a simulated desktop, and a reader on the same desktop.
struct Shown {
  explicit Shown(GameSetup setup, BrowserLook look = {}, Point position = {40, 40})
      : game(sim, {.setup = setup, .look = look, .position = position}), capture(sim.windows, art) {}

  WindowHandle Window() const { return game.Handle(); }
  Point Screen(Point window) const { return game.ToScreen(window); }
  // The button stays down for 60 ms of the simulated clock, so the game sees press and release at
  // different times. The cursor is left on the point, which matters for pictures that change under
  // it.
  void Click(Point window) {
    sim.hand.Move(Screen(window));
    sim.hand.Press();
    sim.clock.Sleep(60);
    sim.hand.Release();
  }
  // The readers work on the last snapshot, so take a new one after every change on the screen and
  // before reading it.
  void Snapshot() { capture.SnapshotWindow(Window()); }
  // The centre of a rectangle of the frame, in window coordinates.
  Point Centre(const Rect& frameRect) const {
    // Frame coordinates become window coordinates by adding the look's frame offset: with an
    // offset of 60, a rectangle from 100 to 200 has its centre at x = 210.
    return {look().frame.x + (frameRect.left + frameRect.right) / 2,
            look().frame.y + (frameRect.top + frameRect.bottom) / 2};
  }
  const BrowserLook& look() const { return game.Window().Look(); }

  // Members are built in this order and destroyed in reverse: the game needs the desktop, and the
  // capture needs both the desktop's windows and the art, so neither may move above what it uses.
  SimDesktop sim;
  ArtResources art;
  SimGameWindow game;
  ScreenCapture capture;
};

// Locates the game (by a full search, or by tracking from the last marker for the screens whose
// "Play Again" a full search could take for the anchor) and reads every probe.
void ExpectReadsAsIntended(Shown& shown, const std::string& label) {
  SCOPED_TRACE(label);
  // The truth and the snapshot are taken with no sleep between them, so both describe the same
  // moment of the game.
  const GroundTruth truth = shown.game.Truth();
  shown.Snapshot();
  const Rect rect = shown.sim.windows.WindowRect(shown.Window());
  const bool tracked = truth.view == "gameover-displaced";
  const auto located = tracked ? refgame_test::Track(shown.capture, shown.Window(), truth.anchor)
                               : refgame_test::LocateAnchor(shown.capture, shown.Window(),
                                                            rect.right - rect.left, rect.bottom - rect.top);
  ASSERT_TRUE(located.has_value());
  EXPECT_EQ(located->anchor, truth.anchor);
  EXPECT_EQ(located->marker, truth.marker.found);
  // SearchPiece reports 998 for whichever of 998, 997 and 996 matched. A hovered start button is
  // 996 in the truth but 998 here, so only ids below 900 can be compared.
  if (truth.marker.pictureId < 900) {
    EXPECT_EQ(located->pictureId, truth.marker.pictureId);
  }
  const auto reading = refgame_test::ReadSignature(shown.capture, shown.Window(), located->anchor);
  // All 25 characters are compared. ReadSignature fills positions 0 to 22 and leaves the last two
  // as dots, so the truth must have dots there too.
  EXPECT_EQ(reading.signature, truth.signature);
  // When 11 is not seen, the reading still holds the default rectangle from the probe table, which
  // says nothing about a button.
  if (truth.signature[11] == 'X') {
    EXPECT_EQ(reading.region11, truth.regions[11]);
  }
  EXPECT_TRUE(shown.game.Window().ForcingSucceeded());
}

GameSetup Quick(uint64_t seed, StartKind kind, int64_t number = 0) {
  return GameSetup{seed, Pace::kFast, {kind, number}, {}};
}

TEST(GameScreens, StartScreenShowsTheAnchorButtonWithAndWithoutTheCursorOnIt) {
  Shown shown(Quick(1, StartKind::kStart));
  ExpectReadsAsIntended(shown, "start");
  const Rect button = layout::kStartButton;
  shown.sim.hand.Move(shown.Screen(shown.Centre(button)));
  // Makes sure the hover has taken effect, as otherwise the second reading would only repeat the
  // first.
  ASSERT_EQ(shown.game.Truth().marker.pictureId, 996);
  ExpectReadsAsIntended(shown, "start, hovered");
}

TEST(GameScreens, BoardsOfManyRoundsReadAsIntended) {
  // Collects the kinds of round met among the 60 seeds, so that the check after the loop fails if
  // the seeds stop covering one of them.
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Shown shown(Quick(seed, StartKind::kBoard));
    const RoundSetup& round = shown.game.PlayedGame().State().round;
    if (round.lamp) seen.insert("lamp" + std::to_string(static_cast<int>(round.lampLook)));
    if (round.turbo) seen.insert("turbo");
    if (round.windy) seen.insert("windy");
    if (round.bag && !round.turbo && !round.lamp) seen.insert("bag alone");
    if (round.bag && round.bell && round.gift) seen.insert("all corners");
    ExpectReadsAsIntended(shown, "board, seed " + std::to_string(seed));
  }
  for (const char* variant : {"lamp0", "lamp1", "lamp2", "turbo", "windy", "bag alone"})
    EXPECT_TRUE(seen.count(variant)) << variant;
}

TEST(GameScreens, PopupsCornersAndTheConfirmationReadAsIntended) {
  for (const int position : layout::kPopupPositions) {
    Shown shown(Quick(5, StartKind::kPopup, position));
    ExpectReadsAsIntended(shown, "popup " + std::to_string(position));
  }
  for (const int corner : {13, 14, 15}) {
    Shown shown(Quick(8, StartKind::kCorner, corner));
    ExpectReadsAsIntended(shown, "corner " + std::to_string(corner));
  }
  Shown gift(Quick(8, StartKind::kCorner, 15));
  // The region probed for corner 15 also takes the click, which opens the confirmation.
  gift.Click(gift.Centre(layout::kProbeSpots[15].region));
  ASSERT_EQ(gift.game.Truth().view, "confirm");
  ExpectReadsAsIntended(gift, "confirm");
}

TEST(GameScreens, ShotsAndRoundIntroReadAsIntended) {
  Shown shown(Quick(2, StartKind::kStart));
  shown.Click(shown.Centre(layout::kStartButton));
  // The intro still shows 100 ms after the click, and a further 300 ms brings the board. Changing
  // the fast pace's timings may call for other sleeps here.
  shown.sim.clock.Sleep(100);
  ASSERT_EQ(shown.game.Truth().view, "intro");
  ExpectReadsAsIntended(shown, "intro");
  shown.sim.clock.Sleep(300);
  ExpectReadsAsIntended(shown, "board");
  // A balloon growing, then floating away.
  const Point sky{shown.look().frame.x + layout::kBoard.right - 50,
                  shown.look().frame.y + layout::kBoard.bottom - 50};
  shown.sim.hand.Move(shown.Screen(sky));
  // Pressed by hand instead of through Click, because the button must stay down while the balloon
  // is read. The flight begins only with the release below.
  shown.sim.hand.Press();
  shown.sim.clock.Sleep(200);
  ASSERT_EQ(shown.game.Truth().view, "board-inflating");
  ExpectReadsAsIntended(shown, "inflating");
  shown.sim.hand.Release();
  shown.sim.clock.Sleep(100);
  ASSERT_EQ(shown.game.Truth().view, "board-flight");
  ExpectReadsAsIntended(shown, "flight");
}

TEST(GameScreens, EndScreensReadAsIntendedAndShowTheirNumber) {
  for (const int64_t number : {0LL, 7LL, 40LL, 125LL, 9041LL, 12345678LL}) {
    for (const StartKind kind : {StartKind::kRoundEnd, StartKind::kGameOver, StartKind::kGameOverDisplaced}) {
      Shown shown(Quick(4, kind, number));
      const std::string label = shown.game.Truth().view + " " + std::to_string(number);
      ExpectReadsAsIntended(shown, label);
      const GroundTruth truth = shown.game.Truth();
      // The round end shows its number in the round score field, and both game over screens show
      // theirs in the final score field.
      const Rect& field = kind == StartKind::kRoundEnd ? truth.roundScoreField : truth.finalScoreField;
      // Reads the snapshot that ExpectReadsAsIntended has just taken, with the field in the same
      // window coordinates.
      EXPECT_EQ(refgame_test::ReadNumber(shown.capture.WindowSnapshot(), field), number) << label;
    }
  }
}

TEST(GameScreens, DisplacedPlayAgainIsFoundOnlyByTheButtonSearchAndClicksThroughItsFoundRegion) {
  Shown shown(Quick(6, StartKind::kGameOverDisplaced, 321));
  const GroundTruth truth = shown.game.Truth();
  shown.Snapshot();
  // The hash test of 11 fails; the search finds the button outside the tracking square.
  EXPECT_FALSE(shown.capture.ProbeRegion(shown.Window(), 0xFD676884, truth.regions[11]));
  // The usual place of 11, counted from the anchor, must fail as well as the displaced place
  // above, so that only the marker search can report the button.
  EXPECT_FALSE(shown.capture.ProbeRegion(shown.Window(), 0xFD676884,
                                         At(truth.anchor, refgame_test::kProbeTable[11].offsets)));
  // The same square that Track searches, 25 pixels to each side of the anchor. The button lies
  // outside it, so tracking cannot mistake it for the anchor.
  const Rect square{truth.anchor.x - 25, truth.anchor.y - 25, truth.anchor.x + 25, truth.anchor.y + 25};
  EXPECT_FALSE(refgame_test::FindPrimaryMarker(shown.capture, shown.Window(), square));
  shown.sim.hand.Move(shown.Screen({truth.regions[11].left + 5, truth.regions[11].top + 5}));
  ExpectReadsAsIntended(shown, "displaced, hovered");
  // Right and bottom lie just outside the region, so this is its last pixel. Together with the
  // hover near the opposite corner it shows that the found region fits the button.
  shown.Click({truth.regions[11].right - 1, truth.regions[11].bottom - 1});
  EXPECT_EQ(shown.game.Truth().view, "intro");
}

TEST(GameScreens, NoAnchorButtonLookAnywhereButWhereItBelongs) {
  // The primary marker with its checks appears only as the start button and the displaced
  // "Play Again": a full search of every other screen finds none.
  for (const StartKind kind :
       {StartKind::kBoard, StartKind::kPopup, StartKind::kRoundEnd, StartKind::kGameOver}) {
    // A popup takes its position as the number, so it needs a valid one such as 9, while the other
    // kinds are given 77.
    Shown shown(Quick(9, kind, kind == StartKind::kPopup ? 9 : 77));
    shown.Snapshot();
    const Rect rect = shown.sim.windows.WindowRect(shown.Window());
    // One rectangle covers the whole window, so no marker can go unseen across the border of two
    // search pieces.
    EXPECT_FALSE(refgame_test::FindPrimaryMarker(shown.capture, shown.Window(),
                                                 {0, 0, rect.right - rect.left, rect.bottom - rect.top}))
        << shown.game.Truth().view;
  }
}

TEST(GameScreens, FrameOffsetAndWindowSizeMoveEverythingTogether) {
  BrowserLook look;
  look.width = 760;
  look.height = 720;
  look.frame = {60, 150};
  Shown shown(Quick(12, StartKind::kBoard), look, {300, 200});
  ExpectReadsAsIntended(shown, "small window");
  // The anchor is in window coordinates: it moves with the frame offset of 60 and 150, but the
  // window's place on the desktop, 300 and 200, does not enter it.
  EXPECT_EQ(shown.game.Truth().anchor, (Point{60 + layout::kAnchor.x, 150 + layout::kAnchor.y}));
}

}  // namespace
}  // namespace zephyrin
