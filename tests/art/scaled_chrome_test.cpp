/*
 * Draws the window's skin, button faces and preview markers at several display scales and checks
 * them against the 96-dpi pictures. Sizes and the match with the stored resources come first, then
 * the places of edges and flat areas, the fit between faces and skin, and the colours of the
 * status bar and marker rims. The 96-dpi drawing is the reference for most of the geometry, so the
 * test that ties it to the resources supports the others.
 */
#include "resources/art/scaled_chrome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/dpi.h"
#include "resources/art/art_catalogue.h"
#include "resources/art/canvas.h"
#include "resources/art/resource_ids.h"
#include "resources/art/skin.h"

namespace zephyrin {
namespace {

constexpr int kDpis[] = {96, 120, 144, 168, 192};

// Pairs a set of faces with the place on the skin where its button sits. The pointer is borrowed
// and must lead to at least four ids, since the tests read four looks from it.
struct FaceSlot {
  const int* ids;
  ButtonSlot slot;
};

// Two pairs of sets share a slot, because one button swaps its caption: Auto Play with Stop, and
// Collapse with Expand.
const FaceSlot kFaces[] = {
    {resource::kAutoPlayFaces, kAutoPlaySlot}, {resource::kStopFaces, kAutoPlaySlot},
    {resource::kShowHintFaces, kShowHintSlot}, {resource::kPlayHintFaces, kPlayHintSlot},
    {resource::kCollapseFaces, kCollapseSlot}, {resource::kExpandFaces, kCollapseSlot},
};

// Gathers four ids from each of the six sets, 24 in all, so that a new row in the table is covered
// by each test that calls this.
std::vector<int> FaceIds() {
  std::vector<int> ids;
  for (const FaceSlot& face : kFaces) ids.insert(ids.end(), face.ids, face.ids + 4);
  return ids;
}

// Each channel is compared by itself: with a tolerance of 3, colours that differ by 3 in red,
// green and blue at once still count as near.
bool Near(Colour a, Colour b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

TEST(ScaledChrome, SizesAreThe96DpiSizesScaledAndRounded) {
  // For example, at 120 dpi a face is 105 * 1.25 = 131.25 wide, so 131, and 30 * 1.25 = 37.5 high,
  // so 38. The last row asks for 0 dpi and expects the 96-dpi sizes.
  struct Sizes {
    int dpi, skinW, skinH, faceW, faceH, gem, ring;
  };
  // 96-dpi sizes 227x328, 105x30, 23 and 20 times dpi/96, halves rounded up.
  const Sizes table[] = {{96, 227, 328, 105, 30, 23, 20},   {120, 284, 410, 131, 38, 29, 25},
                         {144, 341, 492, 158, 45, 35, 30},  {168, 397, 574, 184, 53, 40, 35},
                         {192, 454, 656, 210, 60, 46, 40},  {0, 227, 328, 105, 30, 23, 20}};
  for (const Sizes& s : table) {
    SCOPED_TRACE(s.dpi);
    const Bitmap skin = DrawChromePicture(resource::kSkin, s.dpi);
    EXPECT_EQ(skin.Width(), s.skinW);
    EXPECT_EQ(skin.Height(), s.skinH);
    for (const int id : FaceIds()) {
      const Bitmap face = DrawChromePicture(id, s.dpi);
      EXPECT_EQ(face.Width(), s.faceW) << id;
      EXPECT_EQ(face.Height(), s.faceH) << id;
    }
    const Bitmap gem = DrawChromePicture(resource::kPreviewGem, s.dpi);
    EXPECT_EQ(gem.Width(), s.gem);
    EXPECT_EQ(gem.Height(), s.gem);
    const Bitmap ring = DrawChromePicture(resource::kPreviewRing, s.dpi);
    EXPECT_EQ(ring.Width(), s.ring);
    EXPECT_EQ(ring.Height(), s.ring);
  }
  // Ids that are not scalable chrome must give an empty picture, even when they name other art.
  for (const int other : {resource::kEmptyBoard, resource::kSecondaryMarkersA[0], 998, resource::kProgramIcon, 0})
    EXPECT_FALSE(DrawChromePicture(other, 144)) << other;
}

TEST(ScaledChrome, At96DpiEachPictureIsItsResource) {
  std::vector<int> ids = FaceIds();
  ids.insert(ids.end(), {resource::kSkin, resource::kPreviewGem, resource::kPreviewRing});
  for (const int id : ids) {
    const Bitmap scaled = DrawChromePicture(id, 96);
    const Bitmap resource = DrawBitmapResource(id);
    ASSERT_TRUE(scaled && resource) << id;
    // Equal byte counts are required first, because memcmp below reads that many bytes from both
    // pictures.
    ASSERT_EQ(scaled.SizeBytes(), resource.SizeBytes()) << id;
    EXPECT_EQ(std::memcmp(scaled.Bits(), resource.Bits(), resource.SizeBytes()), 0) << id;
  }
}

// Every pixel of a 96-dpi rectangle is the 2x2 block of its double at 192 dpi.
void ExpectDoubled(const Bitmap& at96, const Bitmap& at192, int x, int y, int w, int h) {
  // Only the first three wrong pixels are reported one by one; the final check still gives the
  // full count.
  int wrong = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      for (const int dy : {0, 1})
        for (const int dx : {0, 1})
          if (PixelOf(at192, 2 * i + dx, 2 * j + dy) != PixelOf(at96, i, j) && ++wrong <= 3)
            ADD_FAILURE() << "192-dpi pixel " << 2 * i + dx << "," << 2 * j + dy << " is not 96-dpi pixel " << i
                          << "," << j;
  EXPECT_EQ(wrong, 0) << "rectangle " << x << "," << y << " " << w << "x" << h;
}

TEST(ScaledChrome, HardEdgedPartsLandOnTwiceTheirPlacesAt192) {
  const Bitmap at96 = DrawChromePicture(resource::kSkin, 96);
  const Bitmap at192 = DrawChromePicture(resource::kSkin, 192);
  struct Rect {
    int x, y, w, h;
  };
  const Rect wells[] = {{7, 190, 101, 15}, {110, 190, 111, 15}, {7, 209, 214, 18}};
  for (const Rect& r : wells) {
    // The whole well, its bevel and the STATS legend included.
    ExpectDoubled(at96, at192, r.x, r.y, r.w, r.h);
    // Just outside, the panel's gradient: no well pixel spills over (its edges are far darker).
    for (int i = r.x; i < r.x + r.w; ++i) {
      // The well's first row at 192 dpi is 2 * r.y, so the row above it is 2 * r.y - 1: for r.y =
      // 190 that is 379, the lower half of logical row 189. A tolerance of 3 is needed because the
      // gradient is finer at 192 dpi and its rows are not plain doubles.
      EXPECT_TRUE(Near(PixelOf(at192, 2 * i, 2 * r.y - 1), PixelOf(at96, i, r.y - 1), 3)) << i;
      EXPECT_TRUE(Near(PixelOf(at192, 2 * i, 2 * (r.y + r.h)), PixelOf(at96, i, r.y + r.h), 3)) << i;
    }
    for (int j = r.y; j < r.y + r.h; ++j) {
      // The same test sideways: column 2 * r.x - 1 lies just left of the well and 2 * (r.x + r.w)
      // just right of it.
      EXPECT_TRUE(Near(PixelOf(at192, 2 * r.x - 1, 2 * j), PixelOf(at96, r.x - 1, j), 3)) << j;
      EXPECT_TRUE(Near(PixelOf(at192, 2 * (r.x + r.w), 2 * j), PixelOf(at96, r.x + r.w, j), 3)) << j;
    }
  }
  // The edges of the preview's screen, the straight parts of the buttons' recesses, the panels'
  // outlines and highlights and the status bar's top lines.
  const Rect edges[] = {{7, 10, 214, 1},  {7, 10, 1, 179},  {7, 188, 214, 1}, {220, 10, 1, 179},
                        {8, 0, 210, 2},   {8, 232, 210, 2}, {0, 305, 227, 2}};
  for (const Rect& r : edges) ExpectDoubled(at96, at192, r.x, r.y, r.w, r.h);
  for (const ButtonSlot slot : {kShowHintSlot, kAutoPlaySlot, kPlayHintSlot, kCollapseSlot}) {
    // The recess reaches one pixel beyond the 105x30 button on each side. This band has its full
    // height of 32 rows but starts 4 pixels in, which leaves out the rounded corners that do not
    // double exactly.
    ExpectDoubled(at96, at192, slot.x + 4, slot.y - 1, 97, 32);
    // The matching band has the full width of 107 columns and only the 22 rows between the
    // corners.
    ExpectDoubled(at96, at192, slot.x - 1, slot.y + 4, 107, 22);
  }
  // The faces' outlines, along the straight parts of all four sides.
  for (const int id : FaceIds()) {
    SCOPED_TRACE(id);
    const Bitmap face96 = DrawChromePicture(id, 96);
    const Bitmap face192 = DrawChromePicture(id, 192);
    // Columns 5 to 99 of the top row; the five pixels at either end belong to the rounded corners.
    ExpectDoubled(face96, face192, 5, 0, 95, 1);
    ExpectDoubled(face96, face192, 5, 29, 95, 1);
    ExpectDoubled(face96, face192, 0, 5, 1, 20);
    ExpectDoubled(face96, face192, 104, 5, 1, 20);
  }
}

TEST(ScaledChrome, FlatAreasOfTheSkinLandAtTheirScaledPlacesAtEveryDpi) {
  // The points lie in areas of one colour, so exact equality can be asked even at scales where
  // edges fall between device pixels.
  const Bitmap at96 = DrawChromePicture(resource::kSkin, 96);
  // Inside the STATS wells, the preview's screen edge, a recess and the status bar's top line.
  const std::pair<int, int> points[] = {{20, 197}, {150, 197}, {30, 217}, {100, 10}, {60, 235}, {113, 305}};
  for (const int dpi : kDpis) {
    const Bitmap skin = DrawChromePicture(resource::kSkin, dpi);
    for (const auto& [x, y] : points) {
      // The device pixel under the centre of logical pixel (x, y).
      const int dx = static_cast<int>((x + 0.5) * dpi / 96);
      // Adding 0.5 aims at the middle of the logical pixel and the cast rounds down. At 144 dpi
      // the point (20, 197) gives 20.5 * 1.5 = 30.75 and 197.5 * 1.5 = 296.25, so device pixel
      // (30, 296).
      const int dy = static_cast<int>((y + 0.5) * dpi / 96);
      EXPECT_EQ(PixelOf(skin, dx, dy), PixelOf(at96, x, y)) << "dpi " << dpi << " at " << x << "," << y;
    }
  }
}

TEST(ScaledChrome, FacesContinueTheSkinUnderTheirButtonsAtEveryDpi) {
  for (const int dpi : kDpis) {
    const Bitmap skin = DrawChromePicture(resource::kSkin, dpi);
    for (const FaceSlot& set : kFaces) {
      // Corner and size are scaled separately, each with its own rounding. The face must continue
      // the skin from exactly this corner, so a different rounding in either drawing would show up
      // as a mismatch.
      const int left = DpiScaled(set.slot.x, dpi);
      const int top = DpiScaled(set.slot.y, dpi);
      for (int look = 0; look < 4; ++look) {
        const Bitmap face = DrawChromePicture(set.ids[look], dpi);
        const int w = face.Width();
        const int h = face.Height();
        // The corner pixels lie outside the face's rounded outline: they show the skin.
        for (const int x : {0, w - 1})
          for (const int y : {0, h - 1})
            EXPECT_EQ(PixelOf(face, x, y), PixelOf(skin, left + x, top + y))
                << "dpi " << dpi << " face " << set.ids[look] << " corner " << x << "," << y;
        // The outline runs along the face's outermost pixels, whole, as at 96 dpi.
        const Colour outline = PixelOf(DrawChromePicture(set.ids[look], 96), 52, 0);
        for (const auto& [x, y] : {std::pair{0, h / 2}, std::pair{w - 1, h / 2}, std::pair{w / 2, 0},
                                   std::pair{w / 2, h - 1}})
          EXPECT_EQ(PixelOf(face, x, y), outline) << "dpi " << dpi << " face " << set.ids[look] << " at " << x
                                                  << "," << y;
      }
      // The skin's recess is dark all round the device pixels that the button covers.
      const int w = DpiScaled(105, dpi);
      const int h = DpiScaled(30, dpi);
      for (const auto& [x, y] : {std::pair{left - 1, top + h / 2}, std::pair{left + w, top + h / 2},
                                std::pair{left + w / 2, top - 1}, std::pair{left + w / 2, top + h}}) {
        const Colour c = PixelOf(skin, x, y);
        // The three channels together must stay under 80 of a possible 765, so a gap that let the
        // lighter panel show through would fail.
        EXPECT_LT(RedOf(c) + GreenOf(c) + BlueOf(c), 80) << "dpi " << dpi << " at " << x << "," << y;
      }
    }
  }
}

TEST(ScaledChrome, TheStatusBarHoldsNoRedAtAnyDpi) {
  for (const int dpi : kDpis) {
    const Bitmap skin = DrawChromePicture(resource::kSkin, dpi);
    int red = 0;
    // Logical row 305 is where the status bar begins; everything from its scaled place to the
    // bottom edge is searched.
    for (int y = DpiScaled(305, dpi); y < skin.Height(); ++y) {
      for (int x = 0; x < skin.Width(); ++x) {
        const Colour c = PixelOf(skin, x, y);
        // A pixel counts as red when red exceeds green by more than 60, so greys of any brightness
        // pass. The comparison adds 0 or 1.
        red += RedOf(c) > GreenOf(c) + 60;
      }
    }
    EXPECT_EQ(red, 0) << "dpi " << dpi;
  }
}

TEST(ScaledChrome, PreviewMarkersMeetTheirWhiteSheetWithADarkRimAtEveryDpi) {
  constexpr Colour kWhite = Rgb(255, 255, 255);
  for (const int id : {resource::kPreviewGem, resource::kPreviewRing}) {
    // Besides the usual scales this takes 100, where sizes hardly change but edges fall between
    // pixels, and 240 and 288 for large markers.
    for (const int dpi : {96, 100, 120, 144, 168, 192, 240, 288}) {
      const Bitmap marker = DrawChromePicture(id, dpi);
      int drawn = 0;
      int fringe = 0;
      for (int y = 0; y < marker.Height(); ++y) {
        for (int x = 0; x < marker.Width(); ++x) {
          const Colour c = PixelOf(marker, x, y);
          // Pure white is the sheet itself; every other colour counts as part of the marker.
          if (c == kWhite) continue;
          ++drawn;
          const bool nearWhite = RedOf(c) >= 240 && GreenOf(c) >= 240 && BlueOf(c) >= 240;
          bool bordersWhite = false;
          for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int nx = x + dx, ny = y + dy;
            // The bounds are tested before PixelOf is called, so a pixel on the picture's edge has
            // fewer neighbours and nothing outside is read.
            bordersWhite |= nx >= 0 && ny >= 0 && nx < marker.Width() && ny < marker.Height() &&
                            PixelOf(marker, nx, ny) == kWhite;
          }
          // Next to the sheet only the rim and the reds blended into it: no white mixed in.
          const bool pale = GreenOf(c) > 128 || BlueOf(c) > 128;
          // A pixel is a fault if it is almost white anywhere, or pale right beside the sheet.
          // Pale pixels inside the marker, such as highlights, are allowed.
          fringe += nearWhite || (bordersWhite && pale);
        }
      }
      const int area = marker.Width() * marker.Height();
      // Without this a blank picture would pass the fringe check. At 96 dpi the gem has 23 * 23 =
      // 529 pixels, so more than 132 must be drawn.
      EXPECT_GT(drawn, area / 4) << "id " << id << " dpi " << dpi;
      EXPECT_EQ(fringe, 0) << "id " << id << " dpi " << dpi;
    }
  }
}

}  // namespace
}  // namespace zephyrin
