// Every screen of the game drawn in the alternative art set: the program's own pictures fit
// nowhere, while the hash probes, the score digits and the alternative pictures read as the
// game's layout says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "resources/art/art_resources.h"
#include "resources/art/canvas.h"
#include "resources/art/recognition_pictures.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_layout.h"
#include "tests/refgame/digit_reading.h"
#include "tests/refgame/game_reading.h"

namespace zephyrin {
namespace {

// The alternative game in its window, read once with the program's own pictures and once with
// the pictures the game really draws.
struct AltShown {
  explicit AltShown(StartKind kind, int64_t number = 0, uint64_t seed = 3)
      : game(sim, {.setup = {seed, Pace::kFast, {kind, number}, {}, ArtSet::kAlt}}),
        builtin(sim.windows, builtinArt),
        alt(sim.windows, altArt) {}

  Point Centre(const Rect& frameRect) const {
    const Point frame = game.Window().Look().frame;
    return {frame.x + (frameRect.left + frameRect.right) / 2, frame.y + (frameRect.top + frameRect.bottom) / 2};
  }
  void Click(Point window) {
    sim.hand.Move(game.ToScreen(window));
    sim.hand.Press();
    sim.clock.Sleep(60);
    sim.hand.Release();
  }
  // The whole window as its snapshot holds it.
  Rect Whole() const {
    const Rect rect = sim.windows.WindowRect(game.Handle());
    return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
  }
  void Snapshot() {
    builtin.SnapshotWindow(game.Handle());
    alt.SnapshotWindow(game.Handle());
  }

  SimDesktop sim;
  ArtResources builtinArt;
  ArtResources altArt{ArtSet::kAlt};
  SimGameWindow game;
  ScreenCapture builtin;
  ScreenCapture alt;
};

std::optional<Point> FindAt(const ScreenCapture& capture, WindowHandle window, int id, int tolerance, const Rect& area) {
  return capture.FindTemplateResource(window, id, area, tolerance);
}

void ExpectAltScreen(AltShown& shown, const std::string& label) {
  SCOPED_TRACE(label);
  const GroundTruth truth = shown.game.Truth();
  const WindowHandle window = shown.game.Handle();
  shown.Snapshot();
  ASSERT_TRUE(shown.game.Window().ForcingSucceeded());

  // The program's pictures fit nowhere: the button's edge at its tolerance, the letters exactly.
  for (const int id : {998, 997, 996})
    EXPECT_FALSE(FindAt(shown.builtin, window, id, 35, shown.Whole())) << "built-in " << id;
  for (const int id : {157, 166, 167, 168, 173})
    EXPECT_FALSE(FindAt(shown.builtin, window, id, 0, shown.Whole())) << "built-in " << id;

  // With its own pictures the program reads every hash probe and the lamp's colours as meant,
  // but its button search finds no button of the alternative look.
  std::string probes = truth.signature;
  if (truth.view == "start" || truth.view == "gameover-displaced") probes[11] = '.';
  EXPECT_EQ(refgame_test::ReadSignature(shown.builtin, window, truth.anchor).signature, probes);

  // The alternative pictures are found where the layout puts them, and nowhere before.
  const bool primary = truth.marker.pictureId > 900;
  EXPECT_EQ(FindAt(shown.alt, window, truth.marker.pictureId, primary ? 35 : 0, shown.Whole()),
            truth.marker.found);
  if (primary) {
    EXPECT_EQ(refgame_test::FindPrimaryMarker(shown.alt, window, shown.Whole()), truth.marker.found);
  }
  if (truth.view == "gameover-displaced") {
    const Point frame = shown.game.Window().Look().frame;
    const Point displaced{frame.x + layout::kDisplacedMarker.x, frame.y + layout::kDisplacedMarker.y};
    EXPECT_EQ(refgame_test::FindPrimaryMarker(shown.alt, window, shown.Whole()), displaced);
  }
  const auto reading = refgame_test::ReadSignature(shown.alt, window, truth.anchor);
  EXPECT_EQ(reading.signature, truth.signature);
  if (truth.signature[11] == 'X') {
    EXPECT_EQ(reading.region11, truth.regions[11]);
  }
  if (truth.view == "roundend") {
    EXPECT_EQ(refgame_test::ReadNumber(shown.alt.WindowSnapshot(), truth.roundScoreField), truth.shownScore);
  }
  if (truth.view.starts_with("gameover")) {
    EXPECT_EQ(refgame_test::ReadNumber(shown.alt.WindowSnapshot(), truth.finalScoreField), truth.shownScore);
  }
}

struct ScreenCase {
  std::string view;  // as the ground truth names it
  StartKind kind;
  int64_t number;
  uint64_t seed;
  std::function<void(AltShown&)> then;  // what the hand does before the look
};

TEST(AltArtScreens, EveryScreenReadsAsMeantAndShowsNoneOfTheProgramsPictures) {
  const auto hoverOn = [](const Rect& button) {
    return [button](AltShown& shown) { shown.sim.hand.Move(shown.game.ToScreen(shown.Centre(button))); };
  };
  std::vector<ScreenCase> cases = {
      {"start", StartKind::kStart, 0, 3, {}},
      {"start", StartKind::kStart, 0, 3, hoverOn(layout::kStartButton)},
      {"intro", StartKind::kStart, 0, 3,
       [](AltShown& shown) {
         shown.Click(shown.Centre(layout::kStartButton));
         shown.sim.clock.Sleep(100);
       }},
      {"confirm", StartKind::kCorner, 15, 8,
       [](AltShown& shown) { shown.Click(shown.Centre(layout::kProbeSpots[15].region)); }},
      {"roundend", StartKind::kRoundEnd, 0, 4, {}},  // greyed lettering
      {"roundend", StartKind::kRoundEnd, 12345678, 4, {}},
      {"gameover", StartKind::kGameOver, 40, 4, {}},
      {"gameover-displaced", StartKind::kGameOverDisplaced, 125, 4, {}},
      {"gameover-displaced", StartKind::kGameOverDisplaced, 125, 4, hoverOn(layout::kDisplacedPlayAgain)},
  };
  for (uint64_t seed = 1; seed <= 12; ++seed) cases.push_back({"board-ready", StartKind::kBoard, 0, seed, {}});
  cases.push_back({"board-ready", StartKind::kBoardEmpty, 0, 3, {}});
  for (const int position : layout::kPopupPositions)
    cases.push_back({"popup-" + std::to_string(position), StartKind::kPopup, position, 5, {}});
  for (const int corner : {13, 14, 15}) cases.push_back({"board-ready", StartKind::kCorner, corner, 8, {}});

  for (const ScreenCase& c : cases) {
    AltShown shown(c.kind, c.number, c.seed);
    if (c.then) c.then(shown);
    ASSERT_EQ(shown.game.Truth().view, c.view);
    ExpectAltScreen(shown, c.view + " " + std::to_string(c.number) + ", seed " + std::to_string(c.seed));
  }
}

TEST(AltArtScreens, TheBoardIsTheAltEmptyBoardWhereverNothingCoversIt) {
  const Bitmap empty = DrawRecognitionPicture(169, ArtSet::kAlt);
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    AltShown shown(StartKind::kBoard, 0, seed);
    const GroundTruth truth = shown.game.Truth();
    ASSERT_EQ(truth.view, "board-ready");
    shown.Snapshot();
    const Bitmap& window = shown.alt.WindowSnapshot();
    const auto covered = [&](int x, int y) {
      for (const BoardObject& o : shown.game.PlayedGame().State().round.objects)
        if (std::abs(x - o.centre.x) <= o.radius + 3 && std::abs(y - o.centre.y) <= o.radius + 3) return true;
      return false;
    };
    int compared = 0;
    for (int y = 0; y < empty.Height(); ++y) {
      for (int x = 0; x < empty.Width(); ++x) {
        if (covered(x, y)) continue;
        ++compared;
        ASSERT_EQ(PixelOf(window, truth.board.left + x, truth.board.top + y), PixelOf(empty, x, y))
            << "seed " << seed << " at " << x << "," << y;
      }
    }
    EXPECT_GT(compared, empty.Width() * empty.Height() * 3 / 4) << "seed " << seed;
  }
}

}  // namespace
}  // namespace zephyrin
