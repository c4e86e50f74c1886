/*
 * Sends real mouse and keyboard input through Win32Input and checks what the system makes of it.
 * Cursor moves are checked by reading the position back, while clicks and keys are checked through
 * the messages a test window receives. Sending and arrival are separate steps, so the tests pump
 * messages until the last expected one is there and only then look at the rest. They act on the
 * shared desktop: cursor, foreground window and button setting belong to the whole session, so
 * other input during a run can disturb them.
 */
#include "platform/win32/win32_input.h"

#include <gtest/gtest.h>
#include <windowsx.h>

#include <cstdlib>

#include "tests/win32/test_window.h"

namespace zephyrin {
namespace {

using testing::PumpUntil;
using testing::TestWindow;
using testing::WindowSpec;

// An absolute move to a pixel of the primary display, as the program computes it.
MouseEvent AbsoluteMoveTo(const ScreenMetrics& metrics, Point target) {
  // On a display 1280 wide, x = 340 gives 65535 / 1279 * 340 = 17421.3, cut to 17421, which the
  // system maps back to 17421 * 1280 / 65536 = pixel 340. The divisor is the last pixel's index,
  // so that pixel gets the full 65535.
  const double dx = 65535.0 / (metrics.primaryWidth - 1) * target.x;
  const double dy = 65535.0 / (metrics.primaryHeight - 1) * target.y;
  return {static_cast<int32_t>(dx), static_cast<int32_t>(dy), mouse_flags::kMove | mouse_flags::kAbsolute};
}

TEST(Win32Input, MetricsDescribeThePrimaryDisplay) {
  const ScreenMetrics metrics = Win32Input().Metrics();
  EXPECT_GT(metrics.primaryWidth, 0);
  EXPECT_GT(metrics.primaryHeight, 0);
  // The primary display has its corner at 0,0, so a virtual screen that contains it can't begin to
  // the right of or below that point.
  EXPECT_LE(metrics.virtualLeft, 0);
  EXPECT_LE(metrics.virtualTop, 0);
  EXPECT_GE(metrics.virtualLeft + metrics.virtualWidth, metrics.primaryWidth);
  EXPECT_GE(metrics.virtualTop + metrics.virtualHeight, metrics.primaryHeight);
  // Holds only where the display is reported unscaled, at 96 dots per inch.
  EXPECT_EQ(metrics.dpiX, 96);
  EXPECT_EQ(metrics.dpiY, 96);
}

// The system maps an absolute dx to pixel floor(dx * width / 65536) of the primary display, or
// with kVirtualDesk to left + floor(dx * width / 65536) of the virtual screen (what Wine does).
// The program's trunc(65535 / (w - 1) * x) therefore lands exactly except within about 26
// pixels of the left or top edge, where it can fall one pixel short (x = 1 and 2 at w = 1280).
TEST(Win32Input, AbsoluteMovesLandWhereTheSystemMapsThem) {
  Win32Input input;
  const ScreenMetrics metrics = input.Metrics();
  struct Span {
    uint32_t flags;
    int32_t left, top, width, height;
  };
  // The same targets are sent twice, measured once against the primary display and once against
  // the whole virtual screen, whose corner may be negative.
  const Span spans[] = {
      {mouse_flags::kMove | mouse_flags::kAbsolute, 0, 0, metrics.primaryWidth, metrics.primaryHeight},
      {mouse_flags::kMove | mouse_flags::kAbsolute | mouse_flags::kVirtualDesk, metrics.virtualLeft,
       metrics.virtualTop, metrics.virtualWidth, metrics.virtualHeight},
  };
  const int32_t w = metrics.primaryWidth;
  const int32_t h = metrics.primaryHeight;
  // The fixed points at the end need a primary display of at least 1000 by 778 pixels.
  const Point targets[] = {{0, 0},         {1, 1},         {2, 3},         {17, 29},
                           {32, 32},       {w / 3, h / 3}, {w / 2, h / 2}, {w - 2, h - 2},
                           {w - 1, h - 1}, {640, 512},     {999, 777}};
  for (const Span& span : spans) {
    for (const Point target : targets) {
      // Moves the cursor away first, so that a move without effect can't pass because the previous
      // one ended on the target.
      input.SetCursorPos({w / 2 + 7, h / 2 + 5});
      const MouseEvent move{static_cast<int32_t>(65535.0 / (span.width - 1) * (target.x - span.left)),
                            static_cast<int32_t>(65535.0 / (span.height - 1) * (target.y - span.top)),
                            span.flags};
      input.SendMouse(move);
      const Point landed = input.CursorPos();
      // The product needs 64 bits: 65535 times a width above 32768 no longer fits in an int32_t.
      EXPECT_EQ(landed, (Point{span.left + static_cast<int32_t>(int64_t{move.dx} * span.width / 65536),
                               span.top + static_cast<int32_t>(int64_t{move.dy} * span.height / 65536)}))
          << "target " << target.x << "," << target.y << " flags " << span.flags;
      // From 32 pixels on, the landing must be exact. Nearer the edge each axis may fall one pixel
      // short, so the two differences may add up to 2.
      if (target.x - span.left >= 32 && target.y - span.top >= 32) {
        EXPECT_EQ(landed, target);
      } else {
        EXPECT_LE(std::abs(landed.x - target.x) + std::abs(landed.y - target.y), 2);
      }
    }
  }
}

TEST(Win32Input, SetCursorPosMovesTheCursor) {
  Win32Input input;
  input.SetCursorPos({123, 234});
  EXPECT_EQ(input.CursorPos(), (Point{123, 234}));
}

TEST(Win32Input, ButtonEventsAreDeliveredWhereTheCursorIs) {
  struct Case {
    uint32_t down, up;
    UINT downMessage, upMessage;
    int virtualKey;
  };
  const Case cases[] = {
      {mouse_flags::kLeftDown, mouse_flags::kLeftUp, WM_LBUTTONDOWN, WM_LBUTTONUP, VK_LBUTTON},
      {mouse_flags::kRightDown, mouse_flags::kRightUp, WM_RBUTTONDOWN, WM_RBUTTONUP, VK_RBUTTON},
      {mouse_flags::kMiddleDown, mouse_flags::kMiddleUp, WM_MBUTTONDOWN, WM_MBUTTONUP, VK_MBUTTON},
  };
  Win32Input input;
  TestWindow window(WindowSpec{{300, 200, 500, 350}, L"clicks"});
  SetForegroundWindow(window.get());
  for (const Case& c : cases) {
    // Forgets the previous button's messages and the move's, as the counts below are for this
    // button alone.
    window.ClearReceived();
    input.SendMouse(AbsoluteMoveTo(input.Metrics(), {340, 230}));
    // Without kMove the zeros are no position: the button acts where the cursor already is.
    input.SendMouse({0, 0, c.down});
    EXPECT_TRUE(input.IsKeyDown(c.virtualKey));
    input.SendMouse({0, 0, c.up});
    EXPECT_FALSE(input.IsKeyDown(c.virtualKey));
    // The up message comes after the down message, so once it has arrived the down message must
    // have been counted.
    ASSERT_TRUE(PumpUntil([&] { return window.Count(c.upMessage) == 1; })) << c.downMessage;
    ASSERT_EQ(window.Count(c.downMessage), 1u);
    for (const testing::Received& r : window.received()) {
      if (r.message != c.downMessage) continue;
      // The window's corner is at 300,200, so the screen point 340,230 is 40,30 in its client
      // area.
      EXPECT_EQ(GET_X_LPARAM(r.lParam), 40);
      EXPECT_EQ(GET_Y_LPARAM(r.lParam), 30);
    }
  }
}

TEST(Win32Input, KeyChordReachesTheForegroundWindow) {
  Win32Input input;
  TestWindow window(WindowSpec{{300, 200, 500, 350}, L"keys"});
  SetForegroundWindow(window.get());
  SetFocus(window.get());
  // Injected keys go to the foreground window, so nothing is sent until ours is in front.
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.get(); }));

  input.SendKey({keys::kControl, 0});
  EXPECT_TRUE(input.IsKeyDown(keys::kControl));
  input.SendKey({keys::kZero, 0});
  input.SendKey({keys::kZero, keys::kKeyUp});
  input.SendKey({keys::kControl, keys::kKeyUp});
  EXPECT_FALSE(input.IsKeyDown(keys::kControl));
  // The second key-up is the last of the four events, so the whole chord has arrived by then.
  ASSERT_TRUE(PumpUntil([&] { return window.Count(WM_KEYUP) == 2; }));

  const std::vector<testing::Received>& got = window.received();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(VK_CONTROL));
  EXPECT_EQ(got[1].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(got[1].wParam, static_cast<WPARAM>('0'));
  // Control must still count as held when the window handles the zero, or a program would see a
  // plain 0.
  EXPECT_TRUE(got[1].controlDown);
  EXPECT_EQ(got[2].message, static_cast<UINT>(WM_KEYUP));
  EXPECT_EQ(got[2].wParam, static_cast<WPARAM>('0'));
  EXPECT_EQ(got[3].message, static_cast<UINT>(WM_KEYUP));
  EXPECT_EQ(got[3].wParam, static_cast<WPARAM>(VK_CONTROL));
}

TEST(Win32Input, ReportsSwappedButtons) {
  Win32Input input;
  // SwapMouseButton returns the earlier setting, which the last line puts back because it is
  // shared by the session. The checks between are EXPECT and not ASSERT: a failure must not skip
  // that step.
  const BOOL wasSwapped = SwapMouseButton(TRUE);
  EXPECT_TRUE(input.ButtonsSwapped());
  SwapMouseButton(FALSE);
  EXPECT_FALSE(input.ButtonsSwapped());
  SwapMouseButton(wasSwapped);
}

}  // namespace
}  // namespace zephyrin
