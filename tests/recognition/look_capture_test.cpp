// A look at the located game captures only the part of the window it reads. Whatever it answers
// must be what a look at the whole window answers: on every screen of the reference game, in
// windows of several sizes, and with the game cut off by the window's edges.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "recognition/game_screen.h"
#include "resources/art/art_resources.h"
#include "sim/desktop/sim_game_window.h"
#include "sim/game_window.h"
#include "sim/game_layout.h"
#include "sim/game_setup.h"

namespace zephyrin {
namespace {

struct Shelf final : PictureShelf {
  void Keep(int id, const Bitmap& picture) override { kept[id] = HashBitmap(picture); }
  std::map<int, uint32_t> kept;
};

// A learning reader on the desktop, capturing as told.
struct Reader {
  Reader(SimDesktop& sim, LookCapture capture)
      : ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art},
        mouse{sim.windows, sim.input, sim.clock, sim.messages, random},
        aim(sim.clock.TickCount()),
        screen(ports, mouse, aim, {.enabled = true, .shelf = &shelf}) {
    screen.SetLookCapture(capture);
  }

  ArtResources art;
  Platform ports;
  Random random;
  MouseDriver mouse;
  Shelf shelf;
  AimState aim;
  GameScreen screen;
};

// Everything a look leaves for the rest of the program.
struct Answers {
  bool located = false;
  ScreenSignature signature;
  Point anchor;
  Point aim;
  int32_t hold = 0;
  Point aimBoardPoint;
  std::vector<uint32_t> pictures;  // 0: none kept
  int32_t finalScore = 0;
  int32_t roundScore = 0;
  std::map<int, uint32_t> learned;

  friend bool operator==(const Answers&, const Answers&) = default;
};

std::string Describe(const Answers& a) {
  std::string text = (a.located ? "located " : "not located ") + a.signature + " anchor " +
                     std::to_string(a.anchor.x) + "," + std::to_string(a.anchor.y) + " aim " +
                     std::to_string(a.aim.x) + "," + std::to_string(a.aim.y) + " hold " + std::to_string(a.hold) +
                     " board " + std::to_string(a.aimBoardPoint.x) + "," + std::to_string(a.aimBoardPoint.y) +
                     " numbers " + std::to_string(a.finalScore) + "/" + std::to_string(a.roundScore) + " pictures";
  for (const uint32_t hash : a.pictures) text += " " + std::to_string(hash);
  text += " learned";
  for (const auto& [id, hash] : a.learned) text += " " + std::to_string(id) + ":" + std::to_string(hash);
  return text;
}

void PrintTo(const Answers& answers, std::ostream* out) { *out << Describe(answers); }

Answers Look(Reader& reader) {
  const GameLook look = reader.screen.TakeLook();
  Answers answers;
  answers.located = reader.screen.Locked();
  answers.signature = look.signature;
  answers.anchor = look.anchor;
  answers.aim = look.aim.point;
  answers.hold = look.aim.holdTime;
  answers.aimBoardPoint = look.aimBoardPoint;
  for (const auto& picture : look.pictures) answers.pictures.push_back(picture ? HashBitmap(*picture) : 0);
  answers.finalScore = reader.screen.ReadFinalScore();
  answers.roundScore = reader.screen.ReadRoundScore();
  answers.learned = reader.shelf.kept;
  return answers;
}

struct Placement {
  const char* name;
  BrowserLook look;
};

// The game whole in windows of several sizes, and cut off by each of the window's edges.
const std::vector<Placement>& Placements() {
  static const std::vector<Placement> placements{
      {"1400x1000", {.width = 1400, .height = 1000, .frame = {380, 200}}},
      {"1024x768", {.width = 1024, .height = 768, .frame = {192, 140}}},
      {"700x620", {.width = 700, .height = 620, .frame = {30, 80}}},
      {"cut left and top", {.width = 900, .height = 700, .frame = {-330, -380}}},
      {"cut right and bottom", {.width = 820, .height = 600, .frame = {220, 100}}},
  };
  return placements;
}

// Both kinds of look, taken at the same moments of one desktop.
struct Readers {
  explicit Readers(SimDesktop& desktop) : sim(desktop) {}

  // Looks by both, at least once and until both have located the game (or `limit` looks), then
  // `count` more; every look must give the same answers.
  void ExpectSameLooks(const std::string& label, WindowHandle window, int count = 2, int limit = 30) {
    SCOPED_TRACE(label);
    for (int looks = 0; looks == 0 || (looks < limit && !(part.screen.Locked() && whole.screen.Locked())); ++looks) {
      Compare();
    }
    EXPECT_TRUE(part.screen.Locked()) << "never located";
    for (int i = 0; i < count; ++i) Compare();
    // Not the whole window again: the part is smaller wherever the window is larger than what the
    // look reads.
    const Rect rect = sim.windows.WindowRect(window);
    const Bitmap& snapshot = part.screen.Capture().WindowSnapshot();
    EXPECT_LT(int64_t{snapshot.Width()} * snapshot.Height(),
              int64_t{rect.right - rect.left + 1} * (rect.bottom - rect.top + 1));
  }

  void Compare() {
    const Answers a = Look(part);
    const Answers b = Look(whole);
    EXPECT_EQ(a, b) << "first the part a look reads, then the whole window";
  }

  SimDesktop& sim;
  Reader part{sim, LookCapture::kWhatItReads};
  Reader whole{sim, LookCapture::kWholeWindow};
};

// The game in its window on a desktop, and both readers.
struct Pair {
  Pair(StartScreen start, const BrowserLook& look, ArtSet art = ArtSet::kBuiltin)
      : game(sim, {.setup = {11, Pace::kFast, start, {}, art}, .look = look, .position = {0, 0}}) {}

  void ExpectSameLooks(const std::string& label, int count = 2) {
    readers.ExpectSameLooks(label, game.Handle(), count);
  }
  void Click(Point window) {
    sim.hand.Move(game.ToScreen(window));
    sim.hand.Press();
    sim.clock.Sleep(60);
    sim.hand.Release();
  }
  Point InFrame(Point frame) const {
    const Point origin = game.Window().Look().frame;
    return {origin.x + frame.x, origin.y + frame.y};
  }

  SimDesktop sim;
  SimGameWindow game;
  Readers readers{sim};
};

std::vector<StartScreen> StillScreens() {
  std::vector<StartScreen> screens{{StartKind::kStart}, {StartKind::kBoard}, {StartKind::kBoardEmpty}};
  for (const int position : layout::kPopupPositions) screens.push_back({StartKind::kPopup, position});
  for (const int corner : {13, 14, 15}) screens.push_back({StartKind::kCorner, corner});
  for (const int64_t number : {0LL, 125LL, 12345678LL}) {
    screens.push_back({StartKind::kRoundEnd, number});
    screens.push_back({StartKind::kGameOver, number});
    screens.push_back({StartKind::kGameOverDisplaced, number});
  }
  return screens;
}

TEST(LookCapture, EveryStillScreenReadsAsInTheWholeWindow) {
  for (const Placement& placement : Placements()) {
    for (const StartScreen& start : StillScreens()) {
      Pair pair(start, placement.look);
      pair.ExpectSameLooks(std::string(placement.name) + " " + StartScreenName(start));
    }
  }
}

// Drawn in pictures the program was not built with: learned from the whole window, then read from
// the part a look reads, the displaced "Play Again" learned from a look.
TEST(LookCapture, AGameOfOtherPicturesIsLearnedAndReadAsInTheWholeWindow) {
  for (const Placement& placement : {Placements()[1], Placements()[0]}) {
    for (const char* screen : {"start", "board", "roundend-125", "gameover-40", "gameover-displaced-125"}) {
      Pair pair(ParseStartScreen(screen).value(), placement.look, ArtSet::kAlt);
      pair.ExpectSameLooks(std::string(placement.name) + " " + screen + " in other pictures", 3);
    }
  }
}

// A "Play Again" drawn away from its place after the game was locked: learned from a look all the
// same, which takes the whole window for it.
TEST(LookCapture, ADisplacedPlayAgainSeenWhileLockedIsLearnedAlike) {
  SimDesktop sim;
  const BrowserLook look{.width = 1024, .height = 768, .frame = {192, 140}};
  GameWindow gameOver({11, Pace::kFast, {StartKind::kGameOver, 40}, {}, ArtSet::kAlt}, look);
  GameWindow displaced({11, Pace::kFast, {StartKind::kGameOverDisplaced, 40}, {}, ArtSet::kAlt}, look);
  const WindowHandle window =
      sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game - Browser", .rect = {0, 0, 1024, 768}});
  sim.windows.SetPicture(window, gameOver.Picture().Clone());
  Readers readers(sim);
  // The button's look goes to one of the primary pictures.
  const auto primaryKept = [&] {
    size_t kept = 0;
    for (const int id : {998, 997, 996}) kept += readers.part.shelf.kept.count(id);
    return kept;
  };
  readers.ExpectSameLooks("game over", window);
  ASSERT_EQ(primaryKept(), 0u);
  sim.windows.SetPicture(window, displaced.Picture().Clone());
  readers.ExpectSameLooks("displaced", window);
  EXPECT_EQ(primaryKept(), 1u);
}

TEST(LookCapture, AGameInMotionReadsAsInTheWholeWindow) {
  for (const Placement& placement : Placements()) {
    Pair pair({StartKind::kStart}, placement.look);
    pair.ExpectSameLooks(std::string(placement.name) + " start");
    pair.Click(pair.InFrame({(layout::kStartButton.left + layout::kStartButton.right) / 2,
                             (layout::kStartButton.top + layout::kStartButton.bottom) / 2}));
    pair.sim.clock.Sleep(100);
    pair.ExpectSameLooks(std::string(placement.name) + " intro", 1);
    pair.sim.clock.Sleep(300);
    pair.ExpectSameLooks(std::string(placement.name) + " board", 1);
    // A balloon growing, then floating away, looked at as it goes.
    pair.sim.hand.Move(pair.game.ToScreen(pair.InFrame({layout::kBoard.right - 50, layout::kBoard.bottom - 50})));
    pair.sim.hand.Press();
    for (int step = 0; step < 3; ++step) {
      pair.sim.clock.Sleep(150);
      pair.ExpectSameLooks(std::string(placement.name) + " inflating", 1);
    }
    pair.sim.hand.Release();
    for (int step = 0; step < 8; ++step) {
      pair.sim.clock.Sleep(250);
      pair.ExpectSameLooks(std::string(placement.name) + " flight " + std::to_string(step), 1);
    }
  }
}

TEST(LookCapture, AGameMovedInItsWindowIsFoundAgainAlike) {
  // Within the tracking square, beyond it, and out of the window's top-left corner.
  for (const Point shift : {Point{15, -10}, Point{-24, 25}, Point{-300, 0}, Point{-420, -400}}) {
    SimDesktop sim;
    const GameSetup setup{11, Pace::kFast, {StartKind::kBoard}, {}};
    const BrowserLook before{.width = 1400, .height = 1000, .frame = {400, 380}};
    BrowserLook after = before;
    after.frame = {before.frame.x + shift.x, before.frame.y + shift.y};
    GameWindow first(setup, before);
    GameWindow second(setup, after);
    const WindowHandle window =
        sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game - Browser", .rect = {0, 0, 1400, 1000}});
    sim.windows.SetPicture(window, first.Picture().Clone());
    Readers readers(sim);
    readers.ExpectSameLooks("before the move", window);
    sim.windows.SetPicture(window, second.Picture().Clone());
    readers.ExpectSameLooks("moved by " + std::to_string(shift.x) + "," + std::to_string(shift.y), window, 3, 40);
  }
}

}  // namespace
}  // namespace zephyrin
