/*
 * Tests one whole look at the game, in which building a signature locates the window, runs the
 * probes, aims and keeps a picture of each region that shows. The screen holds its last signature,
 * aim and region pictures between looks, and the tests check which of these change when the game
 * is gone, the mouse button is held or an element's picture changes. The aim state shared through
 * the rig carries a marker value in its distance limit, which reveals whether a look aimed at all.
 * Score reading is tested on looks built the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "recognition/aim.h"
#include "recognition/game_screen.h"
#include "recognition/region_table.h"
#include "tests/recognition/score_digits.h"
#include "tests/recognition/game_fixture.h"

namespace zephyrin {
namespace {

using game_test::DrawPrimary;
using game_test::kBackdrop;
using game_test::Rig;
using game_test::Solid;

constexpr Rect kWindow{0, 0, 1200, 1000};
constexpr Point kAnchor{450, 460};
constexpr size_t kSmallButton = 5;

Rect Region(size_t position) { return OffsetRect(kProbeTable[position].offsets, kAnchor); }

// The game with the elements at `positions` showing (each forced to its first or second value).
Bitmap Screen(std::initializer_list<size_t> positions, size_t value = 0) {
  // The primary marker brings its own button, so 11 shows on every screen made here, whatever
  // positions are asked for. A value of 1 is meant only for positions 0 to 15, since the later
  // probes have a single hash.
  Bitmap picture = Solid(1200, 1000, kBackdrop);
  DrawPrimary(picture, kAnchor);
  for (const size_t p : positions) {
    EXPECT_TRUE(hash_test::ForceRegionHash(picture, Region(p), kProbeTable[p].hashes[value]));
  }
  return picture;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  // Size and depth are compared first because std::equal reads as many bytes from b as a holds.
  if (BitmapSize(a) != BitmapSize(b) || a.BitsPerPixel() != b.BitsPerPixel()) return false;
  return std::equal(a.Bits(), a.Bits() + a.SizeBytes(), b.Bits());
}

// Every aim sets its distance limit from the look's signature (120, or 300 while 20 shows): a
// limit no aim sets tells that none ran.
constexpr int32_t kNotAimed = -1;

// The empty board is the backdrop, so the sky of every screen here lies open to the aim.
class SignatureBuilderTest : public ::testing::Test {
 protected:
  SignatureBuilderTest() {
    // Picture 169 is the empty board that the aim compares with; it has to match the backdrop for
    // the board to count as open.
    rig.sim.resources.Add(169, Solid(kBoardRegionWidth, kBoardRegionHeight, kBackdrop));
    rig.aim.distanceLimit = kNotAimed;
  }

  // The aim's answer for the last look: the confirmed point on the board, in window coordinates.
  Point ConfirmedAim() const {
    // The aim state stores its point relative to the board's corner, while the screen reports
    // window coordinates.
    const Rect board = BoardRegion(kAnchor);
    return {board.left + rig.aim.aimBoardPoint.x, board.top + rig.aim.aimBoardPoint.y};
  }

  Rig rig;
};

TEST_F(SignatureBuilderTest, NotLocatedGivesTheBlankSignatureAndChangesNothing) {
  EXPECT_EQ(rig.screen.BuildSignature(), BlankSignature());
  EXPECT_EQ(rig.aim.distanceLimit, kNotAimed);
  const WindowHandle game = rig.AddWindow(kWindow, Screen({kSmallButton}));
  // The first look only yields a candidate, so its result is dropped.
  rig.screen.BuildSignature();
  const ScreenSignature seen = rig.screen.BuildSignature();  // the second look confirms an aim
  ASSERT_EQ(seen[kSmallButton], kSeen);
  const Point aim = rig.screen.AimPoint();
  ASSERT_NE(aim, kNoAimPoint);
  rig.sim.windows.Destroy(game);
  // The two looks above aimed and set the limit, so it is reset to show that the next one does
  // not.
  rig.aim.distanceLimit = kNotAimed;
  // With the window gone the returned signature is blank, but the stored signature, aim and region
  // pictures stay as they were. Callers must use the returned value to notice the loss.
  EXPECT_EQ(rig.screen.BuildSignature(), BlankSignature());
  EXPECT_EQ(rig.screen.CurrentSignature(), seen);
  EXPECT_EQ(rig.screen.AimPoint(), aim);
  EXPECT_EQ(rig.aim.distanceLimit, kNotAimed);
  EXPECT_TRUE(rig.screen.RegionSnapshots()[kSmallButton]);
}

TEST_F(SignatureBuilderTest, EachBuildProbesAimsAndReturnsTheSignature) {
  rig.AddWindow(kWindow, Screen({4, 12, 20}));
  const ScreenSignature signature = rig.screen.BuildSignature();
  // 11: the game-over search finds the button of the anchor's own marker.
  EXPECT_EQ(signature, "....X......XX.......X....");
  EXPECT_EQ(signature.size(), kSignatureLength);
  // The limit is 300 only while 20 shows, so the probes must have run before the aim within the
  // same build.
  EXPECT_EQ(rig.aim.distanceLimit, 300) << "aimed with this look's signature";
  EXPECT_EQ(rig.screen.AimPoint(), kNoAimPoint) << "a first candidate is not aimed at";
  rig.screen.BuildSignature();
  EXPECT_EQ(rig.screen.AimPoint(), ConfirmedAim());
}

TEST_F(SignatureBuilderTest, TheLookCarriesWhatTheBuildLeft) {
  rig.AddWindow(kWindow, Screen({kSmallButton, 12}));
  rig.screen.BuildSignature();
  // Taken after a build, the look has to agree with what the screen itself reports for that build.
  const GameLook look = rig.screen.TakeLook();
  EXPECT_EQ(look.signature, rig.screen.CurrentSignature());
  EXPECT_EQ(look.anchor, kAnchor);
  EXPECT_EQ(look.layout.regions, rig.screen.RegionTable());
  EXPECT_EQ(look.layout.park, rig.screen.ParkRect());
  EXPECT_EQ(look.aim, (AimShot{ConfirmedAim(), rig.aim.aimHoldTime}));
  EXPECT_GT(look.aim.holdTime, 0);
  EXPECT_EQ(look.aimBoardPoint, rig.aim.aimBoardPoint);
  // The small button's picture as the screen showed it: its region's size and the game's hash.
  ASSERT_TRUE(look.pictures[kSmallButton]);
  EXPECT_EQ(look.pictures[kSmallButton]->Width(), 36);
  EXPECT_EQ(look.pictures[kSmallButton]->Height(), 19);
  // This is the first of the small button's two hash values. It matches only if the picture covers
  // the full 36 x 19 region, edges included.
  EXPECT_EQ(HashBitmap(*look.pictures[kSmallButton]), 0x2B2FC1F1u);
  EXPECT_FALSE(look.pictures[4]) << "nothing showed there";
}

TEST_F(SignatureBuilderTest, HeldButtonKeepsThePreviousAnswersWhileLocked) {
  const WindowHandle game = rig.AddWindow(kWindow, Screen({kSmallButton}));
  const ScreenSignature first = rig.screen.BuildSignature();
  ASSERT_EQ(first[kSmallButton], kSeen);
  rig.sim.windows.SetPicture(game, Screen({7}));
  // The button goes down only after a look has locked the game, and the screen now shows 7 instead
  // of 5. Both held looks must still answer with 5, without aiming again; 7 appears only after the
  // release.
  rig.sim.hand.Press();
  const Point aim = rig.screen.AimPoint();
  rig.aim.distanceLimit = kNotAimed;
  EXPECT_EQ(rig.screen.BuildSignature(), first);
  EXPECT_EQ(rig.screen.BuildSignature(), first);
  EXPECT_EQ(rig.aim.distanceLimit, kNotAimed);
  EXPECT_EQ(rig.screen.AimPoint(), aim);
  rig.sim.hand.Release();
  EXPECT_EQ(rig.screen.BuildSignature()[7], kSeen);
}

TEST_F(SignatureBuilderTest, HeldButtonBeforeTheGameIsLockedGivesBlank) {
  rig.AddWindow(kWindow, Screen({kSmallButton}));
  rig.sim.hand.Press();
  // The game is on screen, but no earlier look exists whose answer could be repeated.
  EXPECT_EQ(rig.screen.BuildSignature(), BlankSignature());
  EXPECT_EQ(rig.aim.distanceLimit, kNotAimed);
}

TEST_F(SignatureBuilderTest, RegionSnapshotIsTakenTheFirstTimeItsElementShows) {
  const WindowHandle game = rig.AddWindow(kWindow, Screen({}));
  rig.screen.BuildSignature();
  EXPECT_FALSE(rig.screen.RegionSnapshots()[kSmallButton]);
  EXPECT_TRUE(rig.screen.RegionSnapshots()[11]);  // the anchor's button, found by the search

  const Bitmap firstLook = Screen({kSmallButton}, 0);
  // A clone is handed over because the original is still needed below, to crop the expected region
  // from.
  rig.sim.windows.SetPicture(game, firstLook.Clone());
  ASSERT_EQ(rig.screen.BuildSignature()[kSmallButton], kSeen);
  const Bitmap expected = CropBitmap(firstLook, Region(kSmallButton));
  EXPECT_TRUE(SameBytes(*rig.screen.RegionSnapshots()[kSmallButton], expected));

  rig.sim.windows.SetPicture(game, Screen({kSmallButton}, 1));  // a different picture, seen again
  ASSERT_EQ(rig.screen.BuildSignature()[kSmallButton], kSeen);
  // The second hash value means different pixels in the same region, yet the picture from the
  // first sighting must remain.
  EXPECT_TRUE(SameBytes(*rig.screen.RegionSnapshots()[kSmallButton], expected));
  for (size_t p = 0; p < kSignatureLength; ++p) {
    // Only the two elements that have shown may hold a picture; the other positions stay empty.
    EXPECT_EQ(static_cast<bool>(rig.screen.RegionSnapshots()[p]), p == 11 || p == kSmallButton) << p;
  }
}

TEST_F(SignatureBuilderTest, EndScreenNumbersAreReadAroundTheAnchor) {
  Bitmap picture = Screen({});
  hash_test::DrawNumber(picture, kAnchor, kGameOverLayout, "9041");
  rig.AddWindow(kWindow, std::move(picture));
  rig.screen.BuildSignature();
  EXPECT_EQ(rig.screen.ReadFinalScore(), 9041);
  // The two scores have separate fields, so a number drawn in the game-over field does not leak
  // into the round score.
  EXPECT_EQ(rig.screen.ReadRoundScore(), 0);

  Bitmap roundEnd = Screen({});
  hash_test::DrawNumber(roundEnd, kAnchor, kRoundEndLayout, "125");
  rig.sim.windows.SetPicture(rig.screen.GameWindow(), std::move(roundEnd));
  // A new build follows the change of picture, so the round score is read from a look at the new
  // screen.
  rig.screen.BuildSignature();
  EXPECT_EQ(rig.screen.ReadRoundScore(), 125);
}

}  // namespace
}  // namespace zephyrin
