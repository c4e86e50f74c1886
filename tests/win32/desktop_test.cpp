/*
 * Checks Win32Desktop against real windows on the running desktop. Each test creates TestWindows
 * with known rectangles, texts and colours, then compares what Win32Desktop reports with those
 * values or with direct Win32 calls. Painting and activation depend on window messages, so the
 * tests pump messages until the expected state appears before they judge it. Captured bitmaps are
 * read pixel by pixel through PixelAt.
 */
#include "platform/win32/win32_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/win32/test_window.h"

namespace zephyrin {
namespace {

using testing::PumpFor;
using testing::PumpUntil;
using testing::TestWindow;
using testing::WindowSpec;

// Position in the list, or -1 when absent, so that a missing window differs from the topmost one
// at 0.
ptrdiff_t IndexOf(const std::vector<WindowHandle>& windows, WindowHandle window) {
  const auto found = std::find(windows.begin(), windows.end(), window);
  return found == windows.end() ? -1 : found - windows.begin();
}

TEST(Win32Desktop, ListsTopLevelWindowsTopFirstWithTheirTextsAndRectangles) {
  Win32Desktop desktop;
  TestWindow lower(WindowSpec{{300, 300, 400, 380}, L"Z\u00f6ve \u2713 lower"});
  TestWindow upper(WindowSpec{{350, 320, 450, 400}, L"upper"});
  // The zeros are ignored because of the two flags; only the stacking order changes.
  SetWindowPos(upper.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  const std::vector<WindowHandle> windows = desktop.TopLevelWindows();
  ASSERT_GE(IndexOf(windows, lower.handle()), 0);
  EXPECT_LT(IndexOf(windows, upper.handle()), IndexOf(windows, lower.handle()));

  // Texts come back as UTF-8: U+00F6 becomes C3 B6 and U+2713 becomes E2 9C 93.
  EXPECT_EQ(desktop.Title(lower.handle()), "Z\xc3\xb6ve \xe2\x9c\x93 lower");
  EXPECT_EQ(desktop.ClassName(lower.handle()), "ZephyrinTestWindow");
  EXPECT_EQ(desktop.WindowRect(lower.handle()), (Rect{300, 300, 400, 380}));
  EXPECT_EQ(desktop.FindTopLevelWindow("ZephyrinTestWindow", "Z\xc3\xb6ve \xe2\x9c\x93 lower"),
            lower.handle());
  // The class matches but the title doesn't; both have to.
  EXPECT_EQ(desktop.FindTopLevelWindow("ZephyrinTestWindow", "Zove"), kNoWindow);
  EXPECT_EQ(desktop.Parent(lower.handle()), kNoWindow);
}

TEST(Win32Desktop, ReportsVisibleMinimisedAndDestroyedWindows) {
  Win32Desktop desktop;
  WindowHandle gone;
  {
    // The inner scope destroys the window at its end, leaving `gone` as a stale handle for the
    // checks below, which expect empty values and no failure.
    TestWindow window(WindowSpec{{300, 300, 400, 380}});
    gone = window.handle();
    EXPECT_TRUE(desktop.IsWindow(window.handle()));
    EXPECT_TRUE(desktop.IsVisible(window.handle()));
    EXPECT_FALSE(desktop.IsMinimized(window.handle()));
    ShowWindow(window.get(), SW_MINIMIZE);
    EXPECT_TRUE(desktop.IsMinimized(window.handle()));
    ShowWindow(window.get(), SW_HIDE);
    EXPECT_FALSE(desktop.IsVisible(window.handle()));
  }
  EXPECT_FALSE(desktop.IsWindow(gone));
  EXPECT_FALSE(desktop.IsWindow(kNoWindow));
  EXPECT_EQ(desktop.Title(gone), "");
  EXPECT_EQ(desktop.ClassName(gone), "");
  EXPECT_EQ(desktop.WindowRect(gone), Rect{});
}

TEST(Win32Desktop, WalksChildrenDepthFirstAndClimbsParentsAndOwners) {
  Win32Desktop desktop;
  TestWindow top(WindowSpec{{200, 200, 500, 400}, L"parent"});
  TestWindow first(WindowSpec{{10, 10, 110, 110}, L"first", 0, 0, top.get()});
  TestWindow grandchild(WindowSpec{{5, 5, 50, 50}, L"grandchild", 0, 0, first.get()});
  TestWindow second(WindowSpec{{150, 10, 250, 110}, L"second", 0, 0, top.get()});
  // Owned by `top` but not its child: it must be missing from the descendants, while Parent()
  // still climbs to its owner.
  TestWindow owned(WindowSpec{{600, 200, 700, 300}, L"owned", 0, 0, nullptr, top.get()});

  std::vector<WindowHandle> descendants = desktop.Descendants(top.handle());
  EXPECT_EQ(descendants, (std::vector<WindowHandle>{first.handle(), grandchild.handle(), second.handle()}));
  // Worth its own check: the system's EnumChildWindows lists the top-level windows when given a
  // null parent.
  EXPECT_TRUE(desktop.Descendants(kNoWindow).empty());
  EXPECT_EQ(desktop.Parent(grandchild.handle()), first.handle());
  EXPECT_EQ(desktop.Parent(first.handle()), top.handle());
  EXPECT_EQ(desktop.Parent(owned.handle()), top.handle());

  PumpFor(100);
  // Child rectangles are relative to their parent at (200, 200). `second` covers x 350 to 450 and
  // y 210 to 310, so (370, 230) hits it. In `first`, (230, 230) lies in the grandchild, which ends
  // at 260, and (280, 280) lies past it. (480, 380) is outside both children.
  EXPECT_EQ(desktop.WindowFromPoint({200 + 150 + 20, 200 + 10 + 20}), second.handle());
  EXPECT_EQ(desktop.WindowFromPoint({200 + 10 + 20, 200 + 10 + 20}), grandchild.handle());
  EXPECT_EQ(desktop.WindowFromPoint({200 + 10 + 70, 200 + 10 + 70}), first.handle());
  EXPECT_EQ(desktop.WindowFromPoint({200 + 280, 200 + 180}), top.handle());
}

TEST(Win32Desktop, ListsTheMonitorsPrimaryFirstAndMovesAWindowWithoutActivatingIt) {
  Win32Desktop desktop;
  const std::vector<MonitorArea> monitors = desktop.Monitors();
  ASSERT_GE(monitors.size(), 1u);
  // The primary monitor's top-left corner is the origin of screen coordinates, so its bounds
  // follow from its size alone.
  EXPECT_EQ(monitors.front().bounds, (Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  EXPECT_EQ(monitors.size(), static_cast<size_t>(GetSystemMetrics(SM_CMONITORS)));
  for (const MonitorArea& m : monitors) {
    EXPECT_TRUE(m.work.left >= m.bounds.left && m.work.top >= m.bounds.top && m.work.right <= m.bounds.right &&
                m.work.bottom <= m.bounds.bottom);
  }

  TestWindow window(WindowSpec{{300, 300, 400, 380}});
  TestWindow front(WindowSpec{{500, 300, 600, 380}});
  SetForegroundWindow(front.get());
  // Read back instead of assuming `front`, since Windows may refuse a foreground request; the move
  // must leave whatever is in front unchanged.
  const HWND before = GetForegroundWindow();
  desktop.MoveWindow(window.handle(), {120, 140, 250, 260});
  EXPECT_EQ(desktop.WindowRect(window.handle()), (Rect{120, 140, 250, 260}));
  EXPECT_EQ(GetForegroundWindow(), before);
}

TEST(Win32Desktop, BringsAWindowToTheForeground) {
  Win32Desktop desktop;
  TestWindow a(WindowSpec{{300, 300, 400, 380}, L"a"});
  TestWindow b(WindowSpec{{420, 300, 520, 380}, L"b"});
  // Ends on `a` again, so a window that has already lost the foreground is brought back too.
  for (const TestWindow* window : {&a, &b, &a}) {
    EXPECT_TRUE(desktop.SetForegroundWindow(window->handle()));
    EXPECT_TRUE(PumpUntil([&] { return desktop.ForegroundWindow() == window->handle(); }));
  }
  EXPECT_EQ(desktop.DesktopWindow(), reinterpret_cast<WindowHandle>(GetDesktopWindow()));
}

// The top row's pixel x of a 24-bit bitmap as 0x00BBGGRR.
Colour PixelAt(const Bitmap& bitmap, int32_t x, int32_t y) {
  // Right for 24-bit bitmaps only: three bytes a pixel, stored blue, green, red.
  const uint8_t* pixel = bitmap.TopRow(y) + 3 * x;
  return Rgb(pixel[2], pixel[1], pixel[0]);
}

TEST(Win32Desktop, CapturesExactPixelsAndBlackOffTheScreen) {
  Win32Desktop desktop;
  const Colour red = Rgb(0xC8, 0x10, 0x20);
  const Colour blue = Rgb(0x05, 0x30, 0xE0);
  TestWindow window(WindowSpec{{0, 0, 40, 30}, L"painted", red, blue});
  // A new window may not be painted yet, so captures repeat until the first and last pixels have
  // their colours.
  ASSERT_TRUE(PumpUntil([&] {
    const Bitmap shot = desktop.CaptureScreen(0, 0, 40, 30);
    return shot && PixelAt(shot, 0, 0) == red && PixelAt(shot, 39, 29) == blue;
  }));

  // From (-3, -2): three columns and two rows lie off every monitor.
  const Bitmap shot = desktop.CaptureScreen(-3, -2, 45, 33);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot.Width(), 45);
  ASSERT_EQ(shot.Height(), 33);
  ASSERT_EQ(shot.BitsPerPixel(), 24);
  // The window's 40 by 30 pixels land at columns 3 to 42 and rows 2 to 31 of the capture. The
  // loops stop there, because the last two columns and the last row show whatever lies beside the
  // window. Columns 3 to 22 are its red half, 23 to 42 its blue half.
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 43; ++x) {
      const bool offScreen = x < 3 || y < 2;
      const Colour expected = offScreen ? 0 : (x - 3 < 20 ? red : blue);
      ASSERT_EQ(PixelAt(shot, x, y), expected) << x << "," << y;
    }
  }
  for (int32_t y = 0; y < 33; ++y) {
    const uint8_t* row = shot.TopRow(y);
    // The pixels take 135 bytes a row; any bytes after them up to the row pitch must be zero.
    for (uint32_t padding = 45 * 3; padding < shot.RowPitch(); ++padding) ASSERT_EQ(row[padding], 0);
  }

  // Past the bottom-right corner of the only monitor.
  const Bitmap corner =
      desktop.CaptureScreen(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2, 4, 4);
  ASSERT_TRUE(corner);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      // Columns and rows 0 and 1 are still on the screen and show unknown content, so only the
      // pixels beyond its edge are checked.
      if (x >= 2 || y >= 2) {
        EXPECT_EQ(PixelAt(corner, x, y), 0u) << x << "," << y;
      }
    }
  }

  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 0, 10));
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 10, -1));
}

// A capture taller than one strip is taken in strips: bands of windows, each a different pair of
// colours, must come back row for row, also into a bitmap that is used again.
TEST(Win32Desktop, CapturesTallRectanglesRowForRowAndReusesTheTarget) {
  constexpr int32_t kWidth = 1000;  // 98 rows a strip
  // Strip borders fall inside bands. In the capture that starts 20 rows above the screen, row 98
  // is screen row 78, the fifth row of band 2 (2 * 37 + 4).
  constexpr int32_t kBand = 37;
  constexpr int kBands = 8;
  std::vector<std::unique_ptr<TestWindow>> bands;
  // Red runs from 10 to 150 here and green from 5 to 180 in `right`, so nothing is lost in the
  // casts and no two bands look alike: a repeated or swapped strip shows up.
  const auto left = [](int band) { return Rgb(static_cast<uint8_t>(20 * band + 10), 0x40, 0x90); };
  const auto right = [](int band) { return Rgb(0x11, static_cast<uint8_t>(25 * band + 5), 0x77); };
  for (int band = 0; band < kBands; ++band) {
    const Colour l = left(band);
    const Colour r = right(band);
    bands.push_back(std::make_unique<TestWindow>(
        WindowSpec{{0, band * kBand, kWidth, (band + 1) * kBand}, L"band", RGB(RedOf(l), GreenOf(l), BlueOf(l)),
                   RGB(RedOf(r), GreenOf(r), BlueOf(r))}));
  }
  Win32Desktop desktop;
  const int32_t height = kBand * kBands;
  ASSERT_TRUE(PumpUntil([&] {
    const Bitmap shot = desktop.CaptureScreen(0, 0, kWidth, height);
    return shot && PixelAt(shot, 0, height - 1) == left(kBands - 1) && PixelAt(shot, kWidth - 1, 0) == right(0);
  }));

  // From 20 rows above the screen: the first strip begins off it.
  Bitmap shot;
  // Each width differs from the one before, so every pass needs a bitmap of a new size.
  for (const int32_t width : {kWidth, kWidth - 200, kWidth}) {
    const uint8_t* const storage = shot.Bits();
    desktop.CaptureScreenInto(shot, 0, -20, width, height + 20);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot.Width(), width);
    ASSERT_EQ(shot.Height(), height + 20);
    // The first pass has no earlier storage to compare with, so this applies to the third, which
    // goes from 800 back to 1000 columns.
    if (width == kWidth && storage) {
      EXPECT_NE(shot.Bits(), storage) << "a bitmap of another size is made anew";
    }
    for (int32_t y = 0; y < height + 20; ++y) {
      // Row 56 is the last of band 0 and row 57 the first of band 1. Above row 20 the value isn't
      // used.
      const int band = (y - 20) / kBand;
      // Both outer edges and the two columns where the colours meet. They meet at 500 for the
      // narrower capture too, since the windows keep their width.
      for (const int32_t x : {0, kWidth / 2 - 1, kWidth / 2, width - 1}) {
        if (x >= width) continue;
        const Colour expected = y < 20 ? 0 : (x < kWidth / 2 ? left(band) : right(band));
        ASSERT_EQ(PixelAt(shot, x, y), expected) << "width " << width << " at " << x << "," << y;
      }
    }
  }
  const uint8_t* const storage = shot.Bits();
  desktop.CaptureScreenInto(shot, 0, -20, kWidth, height + 20);
  EXPECT_EQ(shot.Bits(), storage) << "a bitmap of the same size is filled in place";
  // The same storage must also hold the right picture: row 315 is screen row 295, the last of band
  // 7.
  EXPECT_EQ(PixelAt(shot, kWidth - 1, height + 19), right(kBands - 1));
}

}  // namespace
}  // namespace zephyrin
