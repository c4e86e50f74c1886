// A start screen that shows its button and no other picture the probes know fixes the anchor by
// that button alone, where the button's caption and frame are there and nothing else in the
// window points elsewhere.
#include "recognition/start_button_anchor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/recognition/drawn_start_screen.h"
#include "tests/recognition/game_fixture.h"

namespace zephyrin {
namespace {

using drawn_test::DrawnButton;
using drawn_test::DrawnStartScreen;
using drawn_test::DrawStartButton;

constexpr int32_t kWidth = 1000;
constexpr int32_t kHeight = 760;
constexpr Point kAnchor{520, 540};
constexpr Point kOther{700, 620};  // a candidate anchor whose regions keep clear of kAnchor's

std::optional<Point> AnchorIn(Bitmap picture) {
  game_test::Rig rig;
  const WindowHandle window = rig.AddWindow({60, 30, 60 + kWidth - 1, 30 + kHeight - 1}, std::move(picture));
  ScreenCapture capture(rig.sim.windows, rig.sim.resources);
  capture.SnapshotWindow(window);
  return StartButtonAnchor(SearchFingerprints(capture.WindowSnapshot()), capture, window);
}

Bitmap WithPicture(Bitmap picture, size_t position, Point anchor) {
  const ProbeSpec& probe = kProbeTable[position];
  EXPECT_TRUE(hash_test::ForceRegionHash(picture, OffsetRect(probe.offsets, anchor), probe.hashes[0]));
  return picture;
}

TEST(StartButtonAnchor, TheButtonAloneFixesTheAnchorOnlyWithItsChecksAndNothingElsewhere) {
  const auto screen = [](DrawnButton parts = {}) { return DrawnStartScreen(kWidth, kHeight, kAnchor, parts); };
  const auto withButtonAt = [&](Point m) {
    Bitmap picture = screen();
    DrawStartButton(picture, m);
    return picture;
  };
  struct Case {
    std::string name;
    Bitmap picture;
    std::optional<Point> anchor;
  };
  Case cases[] = {
      {"as drawn", screen(), kAnchor},
      {"no caption", screen({.caption = false}), std::nullopt},
      {"no frame above or below", screen({.frame = false}), std::nullopt},
      {"the button's region not its picture", screen({.forced = false}), std::nullopt},
      {"a second start button", withButtonAt(kOther), std::nullopt},
      {"a second one where no game fits", withButtonAt({150, 200}), kAnchor},
      {"another probe's picture elsewhere", WithPicture(screen(), 12, kOther), std::nullopt},
      {"another probe's picture at the anchor", WithPicture(screen(), 16, kAnchor), std::nullopt},
      {"the game would not lie wholly inside", DrawnStartScreen(kWidth, kHeight, {390, 540}), std::nullopt},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnchorIn(std::move(c.picture)), c.anchor);
  }
}

}  // namespace
}  // namespace zephyrin
