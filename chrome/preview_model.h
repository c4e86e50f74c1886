#pragma once
// The board preview's state and drawing rules: which region pictures show, and where the marker
// of the next target goes and when it blinks. The window class paints what Paint() returns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

enum class MarkerKind : int32_t { kRegion = 0, kAim = 2 };  // a region target, the aim shot
enum class MarkerPicture { kGem, kRing };

inline constexpr Point kNoMarker{-1, -1};

// Where the picture of each signature position (and the marker of each target code) goes.
Point SlotPosition(size_t position);

struct PreviewPicture {
  size_t position = 0;  // which region snapshot
  Point topLeft;
  friend bool operator==(const PreviewPicture&, const PreviewPicture&) = default;
};

struct PreviewMarker {
  MarkerPicture picture = MarkerPicture::kGem;
  Point topLeft;
  friend bool operator==(const PreviewMarker&, const PreviewMarker&) = default;
};

// One paint over the background: region snapshots in drawing order, then the marker if any.
struct PreviewFrame {
  std::vector<PreviewPicture> pictures;
  std::optional<PreviewMarker> marker;
  friend bool operator==(const PreviewFrame&, const PreviewFrame&) = default;
};

class PreviewModel {
 public:
  void SetSignature(const ScreenSignature& signature) { signature_ = signature; }
  // Sets up the marker of the list's first target (later ones are ignored); aimBoardPoint is
  // where an aim shot lands, in board-image coordinates.
  void SetTargets(const TargetList& targets, Point aimBoardPoint);
  // Decides one paint and advances the blink state. Nothing but the background while no
  // signature has been given.
  PreviewFrame Paint(bool alwaysHint);

  const ScreenSignature& Signature() const { return signature_; }
  MarkerKind Kind() const { return kind_; }
  Point HintMarker() const { return hintMarker_; }
  bool BlinkPhase() const { return blinkPhase_; }
  int32_t PaintCount() const { return paintCount_; }
  Point PreviousMarker() const { return previousMarker_; }

 private:
  ScreenSignature signature_;
  MarkerKind kind_ = MarkerKind::kRegion;
  Point hintMarker_ = kNoMarker;
  // One preview lives for the whole run, so these last as long as the program.
  bool blinkPhase_ = false;
  int32_t paintCount_ = 0;
  Point previousMarker_{0, 0};
};

}  // namespace zephyrin
