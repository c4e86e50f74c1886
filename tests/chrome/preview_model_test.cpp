/*
 * Drives the preview model the way the window does: a signature and a target list go in, and each
 * Paint returns the pictures and perhaps a marker. Paint also changes state, since it advances the
 * blink and uses up the marker's showings, so the number and order of calls decide the result. The
 * traces below record this as one character for each paint.
 */
#include "chrome/preview_model.h"

#include <gtest/gtest.h>

#include <string>

namespace zephyrin {
namespace {

// Starts from a blank signature and marks the given positions as seen; each index must lie inside
// that signature.
ScreenSignature SignatureWith(std::initializer_list<size_t> seen) {
  ScreenSignature s = BlankSignature();
  for (const size_t i : seen) s[i] = kSeen;
  return s;
}

// 'M' for each paint that draws the marker, '.' for each that does not.
std::string MarkerTrace(PreviewModel& model, bool alwaysHint, int paints) {
  // Each call moves the model on, so a second trace continues where the first one stopped.
  std::string trace;
  for (int i = 0; i < paints; ++i) trace += model.Paint(alwaysHint).marker ? 'M' : '.';
  return trace;
}

TEST(PreviewModelTest, DrawsTheFirstButtonPictureAndTheCornersInTheirOrder) {
  struct Case {
    std::initializer_list<size_t> seen;
    std::vector<PreviewPicture> expected;
  };
  // Expected pictures are compared in drawing order, which is not numeric for the corners: 13,
  // then 15, then 14.
  const Case cases[] = {
      {{}, {}},
      {{4, 11}, {{4, {80, 80}}}},  // one button picture at most, the first one
      {{0, 11}, {{0, {60, 60}}}},
      {{11, 12, 16, 22}, {{11, {60, 60}}}},  // 12 and above are not button pictures
      {{13, 14, 15}, {{13, {70, 13}}, {15, {10, 13}}, {14, {35, 13}}}},
      {{7, 14}, {{7, {80, 80}}, {14, {35, 13}}}},
  };
  for (const Case& c : cases) {
    PreviewModel model;
    model.SetSignature(SignatureWith(c.seen));
    EXPECT_EQ(model.Paint(false).pictures, c.expected);
  }
}

TEST(PreviewModelTest, ShortSignatureReadsMissingPositionsAsUnseen) {
  PreviewModel model;
  // The string ends at position 15, so the positions after it must read as unseen and not be
  // fetched beyond its end.
  model.SetSignature("...............X");  // 16 characters: position 15 only
  EXPECT_EQ(model.Paint(false).pictures, (std::vector<PreviewPicture>{{15, {10, 13}}}));
}

TEST(PreviewModelTest, FirstTargetPlacesTheMarker) {
  struct Case {
    TargetList targets;
    Point aim;
    std::optional<PreviewMarker> expected;
  };
  // For code 24 the ring stands at a third of the aim point plus (5, 37): aim (300, 150) gives 100
  // + 5 = 105 and 50 + 37 = 87. For (-2, -2) the third truncates to 0, which leaves (5, 37). The
  // other codes that give a marker have fixed places and ignore the aim.
  const Case cases[] = {
      {{24}, {300, 150}, PreviewMarker{MarkerPicture::kRing, {105, 87}}},
      {{24}, {559, 280}, PreviewMarker{MarkerPicture::kRing, {191, 130}}},
      {{24}, {-2, -2}, PreviewMarker{MarkerPicture::kRing, {5, 37}}},   // truncated toward zero
      {{11, 4}, {0, 0}, PreviewMarker{MarkerPicture::kGem, {60, 48}}},  // later codes ignored
      {{13}, {0, 0}, PreviewMarker{MarkerPicture::kGem, {70, 1}}},
      {{23}, {0, 0}, PreviewMarker{MarkerPicture::kGem, {80, 68}}},
      {{25}, {300, 150}, std::nullopt},
      {{-1}, {300, 150}, std::nullopt},
      {{}, {300, 150}, std::nullopt},
  };
  for (const Case& c : cases) {
    PreviewModel model;
    model.SetSignature(BlankSignature());
    model.SetTargets(c.targets, c.aim);
    // The label -99 stands for an empty list, on which front() may not be called.
    EXPECT_EQ(model.Paint(true).marker, c.expected) << (c.targets.empty() ? -99 : c.targets.front());
  }
}

TEST(PreviewModelTest, EmptyListKeepsTheMarkerKind) {
  PreviewModel model;
  model.SetTargets({24}, {30, 30});
  model.SetTargets({}, {0, 0});
  // The empty list clears the marker itself but not its kind, which stays as the earlier target
  // set it.
  EXPECT_EQ(model.Kind(), MarkerKind::kAim);
  EXPECT_EQ(model.HintMarker(), kNoMarker);
}

TEST(PreviewModelTest, WithAlwaysHintTheMarkerBlinksAndRunsOutAfterSixPaints) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  model.SetTargets({0}, {0, 0});
  // Blinking alone would bring the marker back on the ninth paint; the dot there shows that it has
  // run out.
  EXPECT_EQ(MarkerTrace(model, true, 9), "M.M.M.M..");
}

TEST(PreviewModelTest, WithAlwaysHintTheSameTargetEveryTickAlternates) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  std::string trace;
  for (int tick = 0; tick < 10; ++tick) {
    // Setting the same target again renews the marker's showings but leaves the blink phase alone.
    // It is therefore still drawn on the ninth tick, where the trace without renewal had stopped.
    model.SetTargets({0}, {0, 0});
    trace += MarkerTrace(model, true, 1);
  }
  EXPECT_EQ(trace, "M.M.M.M.M.");
}

TEST(PreviewModelTest, AMovedMarkerShowsOnTheVeryNextPaint) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  model.SetTargets({0}, {0, 0});
  EXPECT_EQ(MarkerTrace(model, true, 1), "M");  // BlinkPhase is now true
  model.SetTargets({24}, {300, 150});
  // A true phase would hide the marker on the next paint, so a move to a new place resets it.
  EXPECT_FALSE(model.BlinkPhase());
  EXPECT_EQ(model.Paint(true).marker, (PreviewMarker{MarkerPicture::kRing, {105, 87}}));
}

TEST(PreviewModelTest, AMarkerAtThePreviousPlaceKeepsItsBlinkPhase) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  model.SetTargets({0}, {0, 0});
  MarkerTrace(model, true, 1);
  model.SetTargets({11}, {0, 0});  // another code, same slot position
  EXPECT_TRUE(model.BlinkPhase());
  // The phase was left true by the first paint, so the marker is hidden once before it shows
  // again.
  EXPECT_EQ(MarkerTrace(model, true, 2), ".M");
}

TEST(PreviewModelTest, WithoutAlwaysHintAHintShowsOnOnePaintOnly) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  model.SetTargets({4}, {0, 0});
  EXPECT_EQ(MarkerTrace(model, false, 3), "M..");
  // Blink phase does not hide a hint without AlwaysHint.
  model.SetTargets({4}, {0, 0});
  // The phase is still true here, which would hide the marker with AlwaysHint on; the trace below
  // draws it all the same.
  EXPECT_TRUE(model.BlinkPhase());
  EXPECT_EQ(MarkerTrace(model, false, 1), "M");
}

TEST(PreviewModelTest, EmptyListRemovesTheMarkerOnTheNextPaint) {
  PreviewModel model;
  model.SetSignature(BlankSignature());
  model.SetTargets({4}, {0, 0});
  EXPECT_EQ(MarkerTrace(model, true, 1), "M");
  model.SetTargets({}, {0, 0});
  // Two paints are needed: the first could be empty just because of the blink, while the second
  // would show a marker that was still there.
  EXPECT_EQ(MarkerTrace(model, true, 2), "..");
}

TEST(PreviewModelTest, NothingButBackgroundBeforeTheFirstSignature) {
  PreviewModel model;
  model.SetTargets({4}, {0, 0});
  EXPECT_EQ(model.Paint(true), PreviewFrame{});
  // A paint without a signature is not counted and does not turn the blink, so the marker loses
  // none of its showings.
  EXPECT_EQ(model.PaintCount(), 0);
  EXPECT_FALSE(model.BlinkPhase());
  model.SetSignature(BlankSignature());
  EXPECT_EQ(MarkerTrace(model, true, 1), "M");  // the marker waited for the signature
}

}  // namespace
}  // namespace zephyrin
