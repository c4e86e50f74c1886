/*
 * Compares the renderer's picture with the plain painter's for the same game state, so that each
 * difference found is a forced pixel. The intended signature and the layout then say where such
 * pixels may lie. A second test draws one game before, during and after a shot with the same
 * renderer, to show that a frame depends on the state and keeps no trace of earlier ones.
 */
#include "sim/game_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pixels/bitmap_hash.h"
#include "sim/frame_painter.h"
#include "sim/game_layout.h"
#include "sim/intended_signature.h"

namespace zephyrin {
namespace {

using layout::Inside;

// Forcing changes only the low bit of channel bytes, only inside the regions of elements meant
// to read 'X', and never a pixel of the marker pictures, the score fields or the empty sky.
void ExpectForcingInvisible(ArtSet art, uint64_t seed, StartKind kind, int64_t number = 0) {
  SCOPED_TRACE(std::string(ArtSetName(art)) + ", seed " + std::to_string(seed));
  GameLog log;
  const Game game(GameSetup{seed, Pace::kFast, {kind, number}, {}, art}, log);
  FramePainter painter(art);
  Bitmap plain = Bitmap::Create(layout::kFrameWidth, layout::kFrameHeight, 24);
  painter.Paint(game.State(), plain);
  GameRenderer renderer(art);
  const Bitmap& forced = renderer.Render(game);
  // Without successful forcing the comparison below would say nothing about it, so the helper
  // stops here. The assertion returns from this helper only, and the calling test goes on with its
  // next screen.
  ASSERT_TRUE(renderer.LastForcingSucceeded());
  const std::string signature = IntendedSignature(game.State());
  int changed = 0;
  for (int y = 0; y < layout::kFrameHeight; ++y) {
    for (int x = 0; x < layout::kFrameWidth; ++x) {
      const uint8_t* a = plain.TopRow(y) + x * 3;
      const uint8_t* b = forced.TopRow(y) + x * 3;
      if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
      ++changed;
      const Point p{x, y};
      // One step either way is allowed in each channel, so 200 may become 201 or 199 but not 202.
      for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(a[c] - b[c]), 1) << x << "," << y;
      // One region meant to read 'X' is enough, even if the pixel also lies in a region that is
      // not.
      bool inForced = false;
      for (size_t pos = 0; pos < layout::kProbeSpots.size(); ++pos)
        inForced |= signature[pos] == 'X' && Inside(layout::kProbeSpots[pos].region, p);
      EXPECT_TRUE(inForced) << x << "," << y;
      EXPECT_FALSE(Inside(layout::kCapitalMarker, p) || Inside(layout::kSmallMarker, p)) << x << "," << y;
      EXPECT_FALSE(Inside(layout::PrimaryMarkerAt(layout::kAnchor), p) ||
                   Inside(layout::PrimaryMarkerAt(layout::kDisplacedMarker), p))
          << x << "," << y;
      EXPECT_FALSE(Inside(layout::kFinalScoreField, p) || Inside(layout::kRoundScoreField, p))
          << x << "," << y;
      if (Inside(layout::kBoard, p)) {
        // The empty sky picture starts at the board's corner, so frame coordinates are shifted
        // first: the frame column kBoard.left + 5 is sky column 5. The plain pixel is compared,
        // because the forced one already differs.
        const uint8_t* sky =
            FramePainter::EmptySky(art).TopRow(y - layout::kBoard.top) + (x - layout::kBoard.left) * 3;
        EXPECT_FALSE(a[0] == sky[0] && a[1] == sky[1] && a[2] == sky[2])
            << "sky pixel flipped at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(changed, 0);
  // The limit grows with the number of regions to force: with three 'X' marks, fewer than 120
  // pixels may change in all.
  EXPECT_LT(changed, 40 * static_cast<int>(std::count(signature.begin(), signature.end(), 'X')));
}

TEST(GameRenderer, ForcingIsInvisibleAndStaysInItsRegions) {
  for (const ArtSet art : {ArtSet::kBuiltin, ArtSet::kAlt}) {
    ExpectForcingInvisible(art, 1, StartKind::kStart);
    for (uint64_t seed = 1; seed <= 8; ++seed) ExpectForcingInvisible(art, seed, StartKind::kBoard);
    for (const int position : layout::kPopupPositions) ExpectForcingInvisible(art, 3, StartKind::kPopup, position);
    ExpectForcingInvisible(art, 3, StartKind::kCorner, 15);
    ExpectForcingInvisible(art, 3, StartKind::kRoundEnd, 12345678);
    ExpectForcingInvisible(art, 3, StartKind::kGameOver, 40);
    ExpectForcingInvisible(art, 3, StartKind::kGameOverDisplaced, 40);
  }
}

TEST(GameRenderer, AStateDrawnAgainGivesTheSamePicture) {
  GameLog log;
  Game game(GameSetup{4, Pace::kFast, {StartKind::kBoard, 0}, {}}, log);
  GameRenderer renderer(ArtSet::kBuiltin);
  // Render hands out a reference, so the clone is what keeps this frame while the same renderer
  // goes on to draw others.
  const Bitmap first = renderer.Render(game).Clone();
  GameRenderer other(ArtSet::kBuiltin);
  EXPECT_EQ(0, std::memcmp(first.Bits(), other.Render(game).Bits(), first.SizeBytes()));
  // A balloon in play moves over the still picture, and the still picture comes back after it.
  const Point sky{layout::kBoard.right - 60, layout::kBoard.bottom - 60};
  game.Press(sky, 10);
  game.AdvanceTo(400);
  const Bitmap growing = renderer.Render(game).Clone();
  EXPECT_NE(0, std::memcmp(first.Bits(), growing.Bits(), first.SizeBytes()));
  game.Release(sky, 500);
  // One millisecond past the flight time, so the shot is over and nothing moves any more.
  game.AdvanceTo(500 + game.Rules().flightMs + 1);
  ASSERT_FALSE(game.Animating());
  const std::string view = ViewName(game.State());
  // The shot may lead to another view, and the first picture is a fair comparison only if the
  // board is waiting for a shot again.
  if (view == "board-ready") {
    // Only the header (a shot fewer, tokens won) differs from the first picture.
    const Bitmap& after = renderer.Render(game);
    for (int y = layout::kHeader.bottom + 1; y < layout::kFrameHeight; ++y)
      EXPECT_EQ(0, std::memcmp(first.TopRow(y), after.TopRow(y), static_cast<size_t>(first.Width()) * 3))
          << y;
  }
}

}  // namespace
}  // namespace zephyrin
