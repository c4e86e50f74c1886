#include "chrome/preview_model.h"

namespace zephyrin {

namespace {

// The main game button (and the round-end screen) sit high; the corner buttons along the top.
constexpr size_t kCornerPositions[] = {position::kGatedCornerButton, position::kCornerSequence,
                                       position::kCornerButton};  // drawing order
constexpr int32_t kGemLift = 12;                     // the gem's point rests on the picture's top

// The 560 x 281 board image shrinks by 3 onto a 187 x 94 miniature at (5, 37).
constexpr int32_t kBoardScale = 3;
constexpr Point kBoardOrigin{5, 37};

}  // namespace

Point SlotPosition(size_t position) {
  switch (position) {
    case position::kStartButton:
    case position::kPlayAgain: return {60, 60};
    case position::kGatedCornerButton: return {70, 13};
    case position::kCornerButton: return {35, 13};
    case position::kCornerSequence: return {10, 13};
    default: return {80, 80};
  }
}

void PreviewModel::SetTargets(const TargetList& targets, Point aimBoardPoint) {
  paintCount_ = 0;
  hintMarker_ = kNoMarker;
  if (!targets.empty()) {
    const int32_t code = targets.front();
    if (code == kAimShot) {
      kind_ = MarkerKind::kAim;
      hintMarker_ = {aimBoardPoint.x / kBoardScale + kBoardOrigin.x,
                     aimBoardPoint.y / kBoardScale + kBoardOrigin.y};
    } else if (code >= 0 && code < kAimShot) {
      kind_ = MarkerKind::kRegion;
      hintMarker_ = SlotPosition(static_cast<size_t>(code));
    }
  }
  // A marker that moved shows at once instead of waiting for its blink.
  if (hintMarker_ != previousMarker_) blinkPhase_ = false;
  previousMarker_ = hintMarker_;
}

PreviewFrame PreviewModel::Paint(bool alwaysHint) {
  PreviewFrame frame;
  if (signature_.empty()) return frame;

  for (size_t i = 0; i <= position::kLastPlainButton; ++i) {
    if (IsSeen(signature_, i)) {
      frame.pictures.push_back({i, SlotPosition(i)});
      break;
    }
  }
  for (const size_t corner : kCornerPositions) {
    if (IsSeen(signature_, corner)) frame.pictures.push_back({corner, SlotPosition(corner)});
  }

  const auto [x, y] = hintMarker_;
  if (x >= 0 && y >= 0) {
    if (!blinkPhase_ || !alwaysHint) {
      frame.marker = kind_ == MarkerKind::kAim ? PreviewMarker{MarkerPicture::kRing, {x, y}}
                                               : PreviewMarker{MarkerPicture::kGem, {x, y - kGemLift}};
    }
    // Without AlwaysHint a hint shows once; with it, the marker runs out six paints after the
    // last update.
    if (paintCount_ > 5 || !alwaysHint) hintMarker_ = kNoMarker;
  }
  ++paintCount_;
  blinkPhase_ = !blinkPhase_;
  return frame;
}

}  // namespace zephyrin
