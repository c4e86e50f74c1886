/*
 * Checks screen captures, window snapshots and the reads built on them against a fake desktop
 * whose screen is an ordinary picture. Apart from CaptureScreenRect, reads for a window use the
 * last snapshot in window coordinates, so a test that repaints the screen has to take a new
 * snapshot before it looks. Reads for kDesktopWindow go to the screen itself in screen
 * coordinates. Rectangles passed to the capture calls include their right and bottom edges, while
 * the fake window's own rectangle does not.
 */
#include "pixels/screen_capture.h"

#include <gtest/gtest.h>

#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "tests/pixels/screen_fakes.h"
#include "tests/pixels/test_pictures.h"

namespace zephyrin {
namespace {

using fakes::FakeDesktop;
using pixel_test::ColourAt;
using pixel_test::Filled;
using pixel_test::Paint;

constexpr WindowHandle kGame = 42;
constexpr Colour kSky = Rgb(90, 160, 230);

class ScreenCaptureTest : public ::testing::Test {
 protected:
  ScreenCaptureTest() {
    desktop.screen = pixel_test::Gradient(96, 64, 32);
    desktop.Add(kGame, {10, 20, 60, 50});  // 50 x 30
  }

  pixel_test::ScreenDesktop desktop;
  pixel_test::ResourceTable resources;
  // Declared last because it is built from the two members above: they have to exist before it and
  // be destroyed after it.
  ScreenCapture capture{desktop, resources};
};

TEST_F(ScreenCaptureTest, ScreenCapturesAreInclusiveAndInvertedOnesAreNull) {
  struct Case {
    Rect rect;
    PixelSize size;
  };
  // Sizes follow right - left + 1: {2, 3, 2, 3} gives 1 x 1, while {5, 6, 4, 6} gives 4 - 5 + 1 =
  // 0 columns and so a null bitmap.
  for (const Case& c : {Case{{2, 3, 2, 3}, {1, 1}}, Case{{0, 0, 95, 63}, {96, 64}}, Case{{5, 6, 4, 6}, {0, 0}},
                        Case{{5, 6, 5, 5}, {0, 0}}}) {
    const Bitmap bitmap = capture.CaptureRect(FakeDesktop::kDesktopWindow, c.rect);
    EXPECT_EQ(BitmapSize(bitmap), c.size);
    if (bitmap) {
      EXPECT_EQ(ColourAt(bitmap, 0, 0), ColourAt(desktop.screen, c.rect.left, c.rect.top));
    }
  }
  EXPECT_EQ(desktop.captures.size(), 2u);  // inverted rectangles never reach the screen
}

TEST_F(ScreenCaptureTest, ScreenCaptureOfAWindowCountsFromItsCorner) {
  const Bitmap bitmap = capture.CaptureScreenRect(kGame, {1, 2, 3, 4});
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(ColourAt(bitmap, 0, 0), ColourAt(desktop.screen, 11, 22));
}

TEST_F(ScreenCaptureTest, SnapshotIsOnePixelLargerThanTheWindowAndCropsAreWindowRelative) {
  EXPECT_FALSE(capture.CaptureRect(kGame, {0, 0, 3, 3}));  // no snapshot yet
  desktop.screen = Filled(1000, 700, kSky, 32);
  desktop.Add(kGame, {100, 50, 900, 650});
  Paint(desktop.screen, 100, 50, Rgb(1, 2, 3));
  // The window is 800 x 600 and ends just before x 900 and y 650, yet the snapshot takes in that
  // column and row, which makes it 801 x 601.
  Paint(desktop.screen, 900, 650, Rgb(4, 5, 6));
  capture.SnapshotWindow(kGame);
  EXPECT_EQ(BitmapSize(capture.WindowSnapshot()), (PixelSize{801, 601}));
  const Bitmap corner = capture.CaptureRect(kGame, {0, 0, 0, 0});
  const Bitmap farCorner = capture.CaptureRect(kGame, {800, 600, 801, 601});
  ASSERT_TRUE(corner);
  ASSERT_TRUE(farCorner);
  EXPECT_EQ(ColourAt(corner, 0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(ColourAt(farCorner, 0, 0), Rgb(4, 5, 6));
  EXPECT_EQ(ColourAt(farCorner, 1, 1), Colour{0});  // beyond the snapshot

  // A later snapshot replaces the earlier one.
  Paint(desktop.screen, 100, 50, Rgb(7, 8, 9));
  capture.SnapshotWindow(kGame);
  EXPECT_EQ(ColourAt(capture.CaptureRect(kGame, {0, 0, 0, 0}), 0, 0), Rgb(7, 8, 9));
}

TEST_F(ScreenCaptureTest, ProbeRegionMatchesTheHashAndGivesTheCentre) {
  capture.SnapshotWindow(kGame);
  const Rect region{10, 20, 13, 21};
  const uint32_t expected = HashBitmap(CropBitmap(capture.WindowSnapshot(), region));
  // The region is 4 x 2, so the centre is (10 + 4 / 2, 20 + 2 / 2) = (12, 21): with even sizes it
  // falls right of and below the middle.
  EXPECT_EQ(capture.ProbeRegion(kGame, expected, region), (Point{12, 21}));
  EXPECT_FALSE(capture.ProbeRegion(kGame, expected ^ 1, region));
  EXPECT_FALSE(capture.ProbeRegion(kGame, expected, {11, 20, 14, 21}));

  // The desktop window probes the screen in screen coordinates: the same pixels, moved by the
  // window's corner.
  EXPECT_EQ(capture.ProbeRegion(FakeDesktop::kDesktopWindow, expected, {20, 40, 23, 41}), (Point{22, 41}));

  // An inverted rectangle hashes as nothing, and so does one too large to capture.
  EXPECT_EQ(capture.ProbeRegion(kGame, 0xFFFFFFFF, {5, 5, 4, 5}), (Point{5, 5}));
  // The width here is 2^32, which 32 bits cannot hold. Half of it added to INT32_MIN gives 0, and
  // 2 + 2 / 2 gives 3, so the centre needs wider arithmetic.
  EXPECT_EQ(capture.ProbeRegion(kGame, 0xFFFFFFFF, {INT32_MIN, 2, INT32_MAX, 3}), (Point{0, 3}));
  EXPECT_FALSE(capture.ProbeRegion(kGame, expected, {5, 5, 4, 5}));
}

TEST_F(ScreenCaptureTest, FindTemplateGivesTheCentreInTheRectanglesCoordinates) {
  desktop.screen = Filled(96, 64, kSky, 32);
  Bitmap marker = Filled(7, 23, Rgb(255, 150, 0));
  for (int32_t y = 0; y < 23; ++y) Paint(marker, 6, y, Rgb(250, 220, 40));
  for (int32_t y = 0; y < 23; ++y) {
    for (int32_t x = 0; x < 7; ++x) Paint(desktop.screen, 30 + x, 25 + y, ColourAt(marker, x, y));
  }
  resources.bitmaps.emplace(998, marker.Clone());
  capture.SnapshotWindow(kGame);

  // The marker's top-left is (20, 5) in the window, (30, 25) on the screen.
  EXPECT_EQ(capture.FindTemplateResource(kGame, 998, {15, 2, 40, 29}, 0), (Point{23, 16}));
  EXPECT_EQ(capture.FindTemplateResource(kGame, 998, {-5, -5, 49, 29}, 0), (Point{23, 16}));
  // Half of 7 x 23 is (3, 11), so the window answer is (20 + 3, 5 + 11) and the screen answer (30
  // + 3, 25 + 11). Neither counts from the corner of the search rectangle.
  EXPECT_EQ(capture.FindTemplate(FakeDesktop::kDesktopWindow, marker, {25, 20, 60, 60}, 0), (Point{33, 36}));
  EXPECT_FALSE(capture.FindTemplateResource(kGame, 997, {0, 0, 49, 29}, 0));  // no such resource

  // The match tolerance is the caller's.
  Paint(desktop.screen, 33, 30, Rgb(255, 150, 35));
  // Blue has gone from 0 to 35 at one marker pixel. Without this second snapshot the window search
  // would still read the old pixels and succeed at tolerance 0.
  capture.SnapshotWindow(kGame);
  EXPECT_FALSE(capture.FindTemplateResource(kGame, 998, {0, 0, 49, 29}, 0));
  EXPECT_EQ(capture.FindTemplateResource(kGame, 998, {0, 0, 49, 29}, 35), (Point{23, 16}));
}

TEST_F(ScreenCaptureTest, CountColourReadsTheSnapshotOrTheScreen) {
  desktop.screen = Filled(96, 64, kSky, 32);
  // Screen x 12 to 15 at y 21 is window x 2 to 5 at y 1, which is why a rectangle starting at x 3
  // counts three.
  for (int32_t x = 12; x < 16; ++x) Paint(desktop.screen, x, 21, Rgb(254, 0, 0));
  capture.SnapshotWindow(kGame);
  EXPECT_EQ(capture.CountColour(kGame, Rgb(254, 0, 0), {0, 0, 50, 30}, 0), 4);
  EXPECT_EQ(capture.CountColour(kGame, Rgb(254, 0, 0), {3, 1, 50, 30}, 0), 3);
  // Past the snapshot's edge there is nothing to count, not even black.
  EXPECT_EQ(capture.CountColour(kGame, Rgb(254, 0, 0), {3, -5, 90, 80}, 0), 3);
  // A crop shows black beyond the snapshot, but counting is clipped to the snapshot, so that black
  // is not counted.
  EXPECT_EQ(capture.CountColour(kGame, Rgb(0, 0, 0), {40, 20, 90, 80}, 0), 0);
  EXPECT_EQ(capture.CountColour(kGame, Rgb(0, 0, 0), {-20, -20, -1, -1}, 0), 0);
  EXPECT_EQ(capture.CountColour(FakeDesktop::kDesktopWindow, Rgb(250, 0, 0), {0, 0, 95, 63}, 4), 4);
  EXPECT_EQ(capture.CountColour(FakeDesktop::kDesktopWindow, Rgb(250, 0, 0), {0, 0, 95, 63}, 3), 0);
}

TEST_F(ScreenCaptureTest, DiffAgainstAnIdenticalResourceIsBlack) {
  resources.bitmaps.emplace(169, pixel_test::Gradient(9, 5));
  const Bitmap board = pixel_test::Gradient(12, 7, 32);  // larger: the result keeps the resource's size
  const Bitmap difference = capture.DiffAgainstResource(169, CropBitmap(board, {0, 0, 8, 4}), 0, 0, 0);
  ASSERT_TRUE(difference);
  EXPECT_EQ(BitmapSize(difference), (PixelSize{9, 5}));
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 9; ++x) ASSERT_EQ(ColourAt(difference, x, y), Colour{0}) << x << "," << y;
  }
  // Uncropped, the board has two more rows, which shifts the pairing: row 0 of the resource meets
  // row 2 of the board, green 2 against 24.
  const Bitmap moved = capture.DiffAgainstResource(169, board, 0, 0, 0);  // stored rows pair up from the bottom
  EXPECT_NE(ColourAt(moved, 0, 0), Colour{0});
  EXPECT_FALSE(capture.DiffAgainstResource(170, board, 0, 0, 0));
}

}  // namespace
}  // namespace zephyrin

namespace zephyrin {
namespace {

// A snapshot of part of the window reads as the whole window's snapshot would inside the part,
// in window coordinates; outside it there is nothing: black crops, no hash match, no count.
TEST_F(ScreenCaptureTest, APartOfTheWindowReadsInWindowCoordinates) {
  desktop.screen = pixel_test::Gradient(96, 64, 24);
  capture.SnapshotWindow(kGame);
  const Bitmap whole = capture.WindowSnapshot().Clone();
  const Rect part{5, 4, 30, 20};
  capture.SnapshotWindowPart(kGame, part);
  EXPECT_EQ(BitmapSize(capture.WindowSnapshot()), (PixelSize{26, 17}));
  EXPECT_EQ(capture.SnapshotOrigin(), (Point{5, 4}));
  EXPECT_EQ(desktop.captures.back(), (Rect{15, 24, 26, 17}));  // from the part's corner on the screen

  const Rect inside{8, 6, 20, 12};
  EXPECT_EQ(HashBitmap(capture.CaptureRect(kGame, inside)), HashBitmap(CropBitmap(whole, inside)));
  EXPECT_EQ(capture.RegionHash(kGame, inside), HashBitmapRegion(whole, inside));
  const Bitmap needle = CropBitmap(whole, {10, 8, 14, 11});
  // The needle is 5 x 4 at window (10, 8), so its centre is (12, 10), although within the stored
  // part it starts at (5, 4).
  EXPECT_EQ(capture.FindTemplate(kGame, needle, {6, 5, 29, 19}, 0), (Point{12, 10}));
  EXPECT_FALSE(capture.FindTemplate(kGame, CropBitmap(whole, {35, 8, 39, 11}), {0, 0, 50, 30}, 0));
  const Colour at = ColourAt(whole, 12, 9);
  EXPECT_EQ(capture.CountColour(kGame, at, {12, 9, 12, 9}, 0), 1);
  EXPECT_EQ(capture.CountColour(kGame, Rgb(0, 0, 0), {31, 21, 50, 30}, 0), 0) << "nothing beyond the part";
  EXPECT_EQ(ColourAt(capture.CaptureRect(kGame, {31, 21, 31, 21}), 0, 0), Colour{0});

  // A full snapshot has to put the origin back to (0, 0), or later window reads would stay shifted
  // by the part's corner.
  capture.SnapshotWindow(kGame);
  EXPECT_EQ(capture.SnapshotOrigin(), (Point{0, 0}));
}

}  // namespace
}  // namespace zephyrin
