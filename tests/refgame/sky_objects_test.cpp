// The sky as the assistant's aim sees it: samples on a 14-pixel grid that differ from the empty
// sky are dark when a near-black pixel lies within 10 pixels, plain otherwise.
#include "sim/sky_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "pixels/colour_search.h"
#include "resources/art/recognition_pictures.h"
#include "sim/frame_painter.h"
#include "sim/game.h"
#include "sim/game_layout.h"

namespace zephyrin {
namespace {

// Paints the whole frame, then cuts out the board, so (0, 0) in the result is the board's top left
// corner and sample positions can be compared directly with object centres.
Bitmap PaintedSky(const Game& game, ArtSet art) {
  FramePainter painter(art);
  Bitmap frame = Bitmap::Create(layout::kFrameWidth, layout::kFrameHeight, 24);
  painter.Paint(game.State(), frame);
  Bitmap sky = Bitmap::Create(560, 281, 24);
  // Copied row by row because a frame row covers more than the board; each 24-bit pixel takes 3
  // bytes.
  for (int y = 0; y < 281; ++y)
    std::memcpy(sky.TopRow(y), frame.TopRow(layout::kBoard.top + y) + layout::kBoard.left * 3, 560 * 3);
  return sky;
}

bool Differs(const Bitmap& a, const Bitmap& b, int x, int y) {
  return std::memcmp(a.TopRow(y) + x * 3, b.TopRow(y) + x * 3, 3) != 0;
}

TEST(SkyObjects, AnEmptySkyIsTheReferencePictureExactly) {
  for (const ArtSet art : {ArtSet::kBuiltin, ArtSet::kAlt}) {
    GameLog log;
    const Game game(GameSetup{3, Pace::kFast, {StartKind::kBoardEmpty, 0}, {}, art}, log);
    const Bitmap reference = DrawRecognitionPicture(169, art);  // what the assistant compares the board with
    // The sizes are asserted first because the comparison below reads as many bytes from both
    // pictures as the reference holds.
    ASSERT_EQ(reference.Width(), 560);
    ASSERT_EQ(reference.Height(), 281);
    EXPECT_EQ(0, std::memcmp(PaintedSky(game, art).Bits(), reference.Bits(), reference.SizeBytes()))
        << ArtSetName(art);
  }
}

class SkyObjectsInArt : public testing::TestWithParam<ArtSet> {};

TEST_P(SkyObjectsInArt, ThornBallsSampleDarkAndTheOtherThingsPlain) {
  const ArtSet art = GetParam();
  int dark = 0, plain = 0;
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    GameLog log;
    const Game game(GameSetup{seed, Pace::kFast, {StartKind::kBoard, 0}, {}, art}, log);
    const auto& objects = game.State().round.objects;
    const Bitmap sky = PaintedSky(game, art);
    std::vector<int> samplesOf(objects.size(), 0);
    // The grid has 21 rows (0 to 280) and 40 columns (0 to 546).
    for (int y = 0; y < 281; y += 14) {
      for (int x = 0; x < 560; x += 14) {
        if (!Differs(sky, FramePainter::EmptySky(art), x, y)) continue;
        const bool isDark = CountColourInBitmap(sky, Rgb(0, 0, 0), {x - 10, y - 10, x + 10, y + 10}, 40) > 0;
        // The thing the sample lies on.
        int owner = -1;
        // The radius gets 3 pixels of slack, and where things overlap the last match owns the
        // sample.
        for (size_t i = 0; i < objects.size(); ++i)
          if (std::hypot(objects[i].centre.x - x, objects[i].centre.y - y) <= objects[i].radius + 3)
            owner = static_cast<int>(i);
        // Must stop the test here, since an owner of -1 would index far outside the vectors below.
        ASSERT_GE(owner, 0) << "seed " << seed << ": a stray mark at " << x << "," << y;
        ++samplesOf[static_cast<size_t>(owner)];
        // The corners of the 10-pixel search square lie about 14.14 pixels from the sample, so a
        // plain thing's sample this close to a thorn ball may pick up its black and is left
        // unjudged.
        const bool thornNear = ThornClearance(objects, {double(x), double(y)}) < 14.2;
        if (objects[static_cast<size_t>(owner)].Dark()) {
          EXPECT_TRUE(isDark) << "seed " << seed << " at " << x << "," << y;
          ++dark;
        } else if (!thornNear) {
          EXPECT_FALSE(isDark) << "seed " << seed << " at " << x << "," << y;
          ++plain;
        }
      }
    }
    // A thing that falls between the grid points, or whose samples all went to a later overlapping
    // one, fails here.
    for (size_t i = 0; i < objects.size(); ++i)
      EXPECT_GT(samplesOf[i], 0) << "seed " << seed << ": unseen thing " << i;
  }
  // These minimums, summed over the 25 seeds, keep the test from passing with hardly any samples
  // judged.
  EXPECT_GT(dark, 50);
  EXPECT_GT(plain, 30);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
std::string NameOf(const testing::TestParamInfo<ArtSet>& param) { return std::string(ArtSetName(param.param)); }

INSTANTIATE_TEST_SUITE_P(ArtSets, SkyObjectsInArt, testing::Values(ArtSet::kBuiltin, ArtSet::kAlt), NameOf);

}  // namespace
}  // namespace zephyrin
