// The game as a window of the simulated desktop, driven through the input port like the assistant.
#include "sim/desktop/sim_game_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pixels/mouse_driver.h"
#include "platform/sim/sim_desktop.h"
#include "sim/game_layout.h"

namespace zephyrin {
namespace {

// Searches every line of the log, so a match shows that something was logged, not when or how
// often.
bool Logged(const SimGameWindow& game, const std::string& part) {
  for (const std::string& line : game.LogLines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Program input: an absolute move to a screen point, then button events, as SendInput sends them.
void SendMove(SimDesktop& sim, Point screen) {
  // Absolute mouse input runs from 0 to 65535 across the primary screen. Dividing by the size less
  // one puts the last pixel exactly on 65535; on a screen 1920 wide, x = 140 becomes 65535 * 140 /
  // 1919, cut to 4781.
  const ScreenMetrics m = sim.input.Metrics();
  sim.input.SendMouse({static_cast<int32_t>(65535.0 * screen.x / (m.primaryWidth - 1)),
                       static_cast<int32_t>(65535.0 * screen.y / (m.primaryHeight - 1)),
                       mouse_flags::kMove | mouse_flags::kAbsolute});
}
// The event carries no position of its own: without the move flag the zeros are no target, and the
// button acts where the cursor is. SendMove must therefore come first.
void SendButton(SimDesktop& sim, bool down) {
  sim.input.SendMouse({0, 0, down ? mouse_flags::kLeftDown : mouse_flags::kLeftUp});
}

TEST(SimGameWindow, IsABrowserWindowWhoseGameAnswersInputOnTheVirtualClock) {
  SimDesktop sim;
  SimGameWindow game(sim, {.setup = {5, Pace::kFast, {StartKind::kStart, 0}, {}}, .position = {100, 60}});
  EXPECT_EQ(sim.windows.ClassName(game.Handle()), "Chrome_WidgetWin_1");
  EXPECT_EQ(sim.windows.Title(game.Handle()), "Balloon Sky - Zove Games");
  EXPECT_EQ(sim.windows.WindowRect(game.Handle()), (Rect{100, 60, 1124, 828}));
  EXPECT_EQ(sim.windows.ForegroundWindow(), game.Handle());

  const GroundTruth start = game.Truth();
  // The truth's regions are in window coordinates, as the log's are, while input needs screen
  // points; hence ToScreen here and the bare left + 40 in the log check below.
  const Point button = game.ToScreen({start.regions[0].left + 40, start.regions[0].top + 8});
  SendMove(sim, button);
  SendButton(sim, true);
  // Only this sleep moves the virtual clock between press and release, so the logged hold is
  // exactly 70 ms.
  sim.clock.Sleep(70);
  SendButton(sim, false);
  EXPECT_TRUE(Logged(
      game, "\"event\":\"mouse\",\"kind\":\"up\",\"x\":" + std::to_string(start.regions[0].left + 40)));
  EXPECT_TRUE(Logged(game, "\"button\":\"left\",\"held\":70"));
  // The release alone opens the intro, with no time passing; the board needs the clock to run on.
  EXPECT_EQ(game.Truth().view, "intro");
  sim.RunFor(1000);
  EXPECT_EQ(game.Truth().view, "board-ready");

  // A hold of 640 ms on open sky: the shot is logged with its window point and hold.
  const GroundTruth board = game.Truth();
  const Point at{board.board.right - 40, board.board.bottom - 30};
  SendMove(sim, game.ToScreen(at));
  SendButton(sim, true);
  sim.clock.Sleep(640);
  SendButton(sim, false);
  EXPECT_TRUE(Logged(game, "\"event\":\"shot\",\"x\":" + std::to_string(at.x) +
                               ",\"y\":" + std::to_string(at.y) + ",\"held\":640"));
  EXPECT_EQ(game.Truth().shotsTaken, 1);

  // The browser's zoom chord reaches the game's log.
  sim.input.SendKey({keys::kControl, 0});
  // Control stays down around the zero key, which makes the two a chord. The log names them by
  // virtual-key code, 17 and 48.
  sim.input.SendKey({keys::kZero, 0});
  sim.input.SendKey({keys::kZero, keys::kKeyUp});
  sim.input.SendKey({keys::kControl, keys::kKeyUp});
  EXPECT_TRUE(Logged(game, "\"event\":\"key\",\"vk\":17,\"down\":true"));
  EXPECT_TRUE(Logged(game, "\"event\":\"key\",\"vk\":48,\"down\":false"));
}

TEST(SimGameWindow, AGameThatIgnoresPressesLogsThemAndStaysWhereItIs) {
  SimDesktop sim;
  SimGameWindow game(sim, {.setup = {.seed = 5, .pace = Pace::kFast, .ignorePresses = true}});
  const GroundTruth start = game.Truth();
  SendMove(sim, game.ToScreen({start.regions[0].left + 40, start.regions[0].top + 8}));
  SendButton(sim, true);
  sim.clock.Sleep(70);
  SendButton(sim, false);
  EXPECT_TRUE(Logged(game, "\"button\":\"left\",\"held\":70"));
  // Three times the wait that brings the board up in the test above, so a late reaction would show
  // as well.
  sim.RunFor(3000);
  EXPECT_EQ(game.Truth().view, "start");
  EXPECT_FALSE(Logged(game, "\"event\":\"click\""));
}

TEST(SimGameWindow, CapturesFollowTheGameAsTimePasses) {
  SimDesktop sim;
  SimGameWindow game(sim, {.setup = {10, Pace::kHuman, {StartKind::kBoardEmpty, 0}, {}}});
  // Copies the window's rectangle from the screen rather than asking the game for its picture, so
  // the test sees what a screen reader would.
  const auto capture = [&] {
    const Rect r = sim.windows.WindowRect(game.Handle());
    return sim.windows.CaptureScreen(r.left, r.top, r.right - r.left, r.bottom - r.top);
  };
  const Bitmap ready = capture();
  const GroundTruth truth = game.Truth();
  sim.hand.Move(game.ToScreen({truth.board.right - 60, truth.board.bottom - 60}));
  sim.hand.Press();
  sim.clock.Sleep(300);
  const Bitmap growing = capture();
  sim.clock.Sleep(300);
  const Bitmap grown = capture();
  sim.hand.Release();
  // The window keeps its size throughout, so one byte count serves all the captures.
  EXPECT_NE(0, std::memcmp(ready.Bits(), growing.Bits(), ready.SizeBytes()));
  EXPECT_NE(0, std::memcmp(growing.Bits(), grown.Bits(), ready.SizeBytes()));
  // The flight time comes from the game's own rules; the extra 10 ms carries the clock past its
  // end.
  sim.RunFor(game.PlayedGame().Rules().flightMs + 10);
  EXPECT_EQ(game.Truth().view, "board-ready");
  // Back at rest: the same sky, with a shot fewer and the tokens won in the header.
  const Bitmap after = capture();
  // Compares full-width rows from 5 above the board to the window's bottom, leaving out the
  // changed header. With a height of 768 and a board top of 200, skyTop is 195 and rows is 573:
  // stored rows 0 to 572, the last being picture row 195.
  const int32_t skyTop = truth.board.top - 5;
  const size_t rows = static_cast<size_t>(ready.Height() - skyTop);  // stored bottom-up: from stored row 0
  EXPECT_EQ(
      0, std::memcmp(ready.StoredRow(0), after.StoredRow(0), static_cast<size_t>(ready.RowPitch()) * rows));
}

TEST(SimGameWindow, ClosesItsWindowWhenDestroyed) {
  SimDesktop sim;
  // Declared outside the block so that the handle can still be looked up once the game is gone;
  // the desktop outlives the game for the same reason.
  WindowHandle handle;
  {
    SimGameWindow game(sim, {});
    handle = game.Handle();
    EXPECT_TRUE(sim.windows.IsWindow(handle));
  }
  EXPECT_FALSE(sim.windows.IsWindow(handle));
}

}  // namespace
}  // namespace zephyrin
