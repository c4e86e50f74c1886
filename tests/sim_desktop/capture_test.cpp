/*
 * Checks which pixels a screen capture of the simulated desktop contains. A test typically builds
 * a SimDesktop, creates windows through sim.windows, calls CaptureScreen for an area in screen
 * coordinates and reads single pixels back with ColourAt, whose coordinates count from the corner
 * of the shot. The cases cover stacking and clipping, reuse of painted pictures, colour depths and
 * areas that are off the monitors, out of range or empty.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_paint.h"

namespace zephyrin {
namespace {

constexpr Colour kRed = Rgb(200, 0, 0);
constexpr Colour kGreen = Rgb(0, 200, 0);
constexpr Colour kBlue = Rgb(0, 0, 200);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGrey = Rgb(9, 9, 9);
constexpr Colour kYellow = Rgb(250, 250, 0);

SimConfig TwoMonitors() {
  SimConfig config;
  // The second monitor lies left of the primary at negative x and is 56 rows shorter, so a point
  // such as (-50, 1050) is inside the box around both monitors but on neither of them.
  config.display.monitors = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};
  return config;
}

TEST(SimCapture, ComposesVisibleWindowsBottomUpOverTheDesktopClippedToTheMonitors) {
  SimDesktop sim(TwoMonitors());
  SimWindows& w = sim.windows;
  const Colour desktop = sim.display.background;
  const WindowHandle back = w.Create({.rect = {-100, 0, 300, 200}, .background = kRed});
  const WindowHandle front = w.Create({.rect = {200, 100, 400, 300}, .background = kGreen});
  w.Create({.rect = {250, 150, 450, 250}, .parent = front, .background = kBlue});  // clipped to its parent
  // Windows created later lie above earlier ones: (260, 260) is inside the green and the grey
  // window and shows grey, (340, 340) is inside the grey and the yellow one and shows yellow.
  w.Create({.rect = {250, 250, 350, 350}, .background = kGrey});
  w.Create({.rect = {300, 300, 600, 1000}, .background = kYellow});  // the largest, over part of the grey one
  // This window and the hidden one come last, so they would turn points such as (250, 50) white if
  // either were drawn.
  w.Create({.rect = {0, 0, 1000, 1000}, .minimized = true, .background = kWhite});
  w.Create({.rect = {0, 0, 1000, 1000}, .visible = false, .background = kWhite});
  // A picture with one marked pixel shows where the window's top-left lands.
  w.SetPainter(back, [](Bitmap& canvas) { FillRect(canvas, {1, 1, 2, 2}, kWhite); });

  const Bitmap shot = w.CaptureScreen(-200, -10, 800, 1100);  // (0, 0) of the shot is screen (-200, -10)
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot.BitsPerPixel(), 24);
  // (420, 200) is inside the blue child's own rectangle but beyond its parent's right edge at 400.
  // The 0 entries are points no monitor covers, which stay black instead of taking the desktop
  // colour. (-100, 0) stays red because the painter touched just canvas pixel (1, 1), which is
  // screen (-99, 1).
  const struct {
    Point screen;
    Colour expected;
  } cases[] = {
      {{-150, 5}, desktop},  // second monitor, nothing there
      {{-99, 1}, kWhite},     {{-100, 0}, kRed},     {{250, 50}, kRed},     {{210, 290}, kGreen},
      {{260, 160}, kBlue},    {{420, 200}, desktop},                    // past the parent's edge
      {{450, 200}, desktop},  {{-50, -5}, 0},        {{-50, 1050}, 0},  // above every monitor; below the left
                                                                        // one
      {{100, 1050}, desktop}, {{260, 260}, kGrey},   {{340, 340}, kYellow}, {{599, 999}, kYellow},
      {{290, 980}, desktop},
  };
  for (const auto& c : cases) {
    // Subtracting the capture origin turns a screen point into a shot point: (-150, 5) is read at
    // (50, 15).
    EXPECT_EQ(ColourAt(shot, {c.screen.x + 200, c.screen.y + 10}), c.expected)
        << c.screen.x << "," << c.screen.y;
  }
}

TEST(SimCapture, PicturesArePaintedOnceUntilInvalidated) {
  SimDesktop sim;
  SimWindows& w = sim.windows;
  const WindowHandle game = w.Create({.rect = {10, 10, 110, 60}});
  int paints = 0;
  Colour colour = kRed;
  Point size;
  // `colour` is captured by reference, so a change to it shows only once the painter runs again;
  // `paints` and `size` record whether that happened and for which canvas.
  w.SetPainter(game, [&](Bitmap& canvas) {
    ++paints;
    size = {canvas.Width(), canvas.Height()};
    FillRect(canvas, {0, 0, canvas.Width(), canvas.Height()}, colour);
  });
  // Every call takes a new one-pixel capture, so an unchanged colour comes from the window's kept
  // picture, not from an old shot. Screen (20, 20) is inside the window at each position used
  // below.
  const auto pixel = [&] { return ColourAt(w.CaptureScreen(20, 20, 1, 1), {0, 0}); };

  EXPECT_EQ(pixel(), kRed);
  colour = kGreen;
  EXPECT_EQ(pixel(), kRed);  // cached
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(size, (Point{100, 50}));

  w.Invalidate(game);
  EXPECT_EQ(pixel(), kGreen);
  EXPECT_EQ(paints, 2);

  w.Move(game, {0, 0, 100, 50});  // same size: the picture is kept
  EXPECT_EQ(pixel(), kGreen);
  EXPECT_EQ(paints, 2);

  colour = kBlue;
  w.Move(game, {0, 0, 120, 50});  // new size: painted again at the new size
  EXPECT_EQ(pixel(), kBlue);
  EXPECT_EQ(paints, 3);
  EXPECT_EQ(size, (Point{120, 50}));

  // A hidden window uncovers the desktop, and capturing the spot does not run its painter.
  w.SetVisible(game, false);
  EXPECT_EQ(pixel(), sim.display.background);
  EXPECT_EQ(paints, 3);
}

TEST(SimCapture, FixedPictureSitsAtTheTopLeftOverTheBackground) {
  SimDesktop sim;
  const WindowHandle window = sim.windows.Create({.rect = {100, 100, 104, 104}, .background = kWhite});
  // The picture is smaller than the 4 by 4 window both ways, so the samples below are its last
  // pixel, the column to its right and the row beneath it.
  Bitmap picture = Bitmap::Create(2, 3, 24);
  FillRect(picture, {0, 0, 2, 3}, kBlue);
  sim.windows.SetPicture(window, std::move(picture));
  const Bitmap shot = sim.windows.CaptureScreen(100, 100, 4, 4);
  EXPECT_EQ(ColourAt(shot, {1, 2}), kBlue);
  EXPECT_EQ(ColourAt(shot, {2, 2}), kWhite);
  EXPECT_EQ(ColourAt(shot, {1, 3}), kWhite);
}

TEST(SimCapture, DisplayFormats) {
  for (const uint16_t bits : {uint16_t{8}, uint16_t{24}, uint16_t{32}}) {
    SimConfig config;
    config.display.bitsPerPixel = bits;
    SimDesktop sim(config);
    // The parts are 1, 4 and 5 times 51, so the 8-bit display shows this colour unchanged and one
    // expectation fits all three depths.
    const Colour cube = Rgb(51, 204, 255);  // exactly on the palette's colour cube
    sim.windows.Create({.rect = {0, 0, 10, 10}, .background = cube});
    const Bitmap shot = sim.windows.CaptureScreen(5, 5, 10, 10);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.BitsPerPixel(), bits);
    // The window ends at screen 10 and the shot starts at 5, so shot (4, 4) is the window's last
    // pixel and (5, 5) is already desktop. At 8 bits the desktop colour becomes a palette entry,
    // here 0, 2 and 3 times 51.
    EXPECT_EQ(ColourAt(shot, {4, 4}), cube) << bits;
    EXPECT_EQ(ColourAt(shot, {5, 5}), bits == 8 ? Rgb(0, 102, 153) : sim.display.background) << bits;
  }
}

TEST(SimCapture, AreasAtTheEndOfTheCoordinateRangeAreBlack) {
  SimDesktop sim;
  sim.windows.Create({.rect = {0, 0, 100, 100}, .background = kWhite});
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The far pixel of the shot is at + 2: from kMax - 1 that is 2147483648, one more than int32_t
  // holds. The capture must still succeed and show black there.
  for (const Point at : {Point{kMax, 0}, Point{0, kMax}, Point{kMax - 1, kMax - 1}}) {
    const Bitmap shot = sim.windows.CaptureScreen(at.x, at.y, 3, 3);
    ASSERT_TRUE(shot);
    EXPECT_EQ(ColourAt(shot, {2, 2}), Colour{0}) << at.x << "," << at.y;
  }
}

TEST(SimCapture, EmptySizeGivesNull) {
  SimDesktop sim;
  // A zero or negative side gives a Bitmap that tests false.
  EXPECT_FALSE(sim.windows.CaptureScreen(0, 0, 0, 10));
  EXPECT_FALSE(sim.windows.CaptureScreen(0, 0, 10, -1));
}

}  // namespace
}  // namespace zephyrin
