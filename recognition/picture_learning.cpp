#include "recognition/picture_learning.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/flat_region.h"
#include "recognition/aim.h"
#include "recognition/fingerprint_search.h"
#include "recognition/marker_learning.h"
#include "recognition/marker_search.h"
#include "recognition/region_table.h"
#include "recognition/screen_probes.h"
#include "recognition/signature_positions.h"
#include "recognition/start_button_anchor.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

// Looks for the game in a changing window that holds none come every 2^N cycles at the most.
constexpr int kLongestBackOff = 3;

bool Inside(const Bitmap& snapshot, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right < snapshot.Width() && r.bottom < snapshot.Height();
}

// Whether some probe region shows its picture at the anchor, one that is not a single colour.
bool ShowsAPictureAt(const Bitmap& snapshot, Point anchor) {
  for (const ProbeSpec& probe : kProbeTable) {
    const Rect region = OffsetRect(probe.offsets, anchor);
    if (!Inside(snapshot, region)) continue;
    const uint32_t hash = HashBitmapRegion(snapshot, region);
    for (size_t i = 0; i < probe.hashCount; ++i) {
      if (hash == probe.hashes[i] && !IsFlatRegion(snapshot, region)) return true;
    }
  }
  return false;
}

}  // namespace

void PictureLearning::Adopt(int resourceId, Bitmap picture) {
  capture_.UsePicture(resourceId, std::move(picture));
  if (resourceId != resource::kEmptyBoard) families_.Hold(resourceId);
}

void PictureLearning::Located(Point anchor, PixelSize windowSize) {
  lastAnchor_ = anchor;
  lastWindowSize_ = windowSize;
  gameSeen_ = false;
  fruitlessLooks_ = 0;
}

void PictureLearning::SearchedPiece(int phase, const Bitmap& piece) {
  if (!options_.enabled || phase < 1 || phase > static_cast<int>(pieces_.size())) return;
  const PieceKey key{HashBitmap(piece), BitmapSize(piece)};
  std::optional<PieceKey>& last = pieces_[static_cast<size_t>(phase - 1)];
  if (last != key) changed_ = true;
  last = key;
}

bool PictureLearning::WantsWholeWindow() {
  if (!options_.enabled) return false;
  ++cyclesSinceLook_;
  if (!changed_ || cyclesSinceLook_ < (1 << std::min(fruitlessLooks_, kLongestBackOff))) return false;
  changed_ = false;
  cyclesSinceLook_ = 0;
  return true;
}

std::optional<Point> PictureLearning::FindAnchorByHashes(WindowHandle window, PixelSize windowSize) const {
  const Bitmap& snapshot = capture_.WindowSnapshot();
  const FingerprintAnswer answer = SearchFingerprints(snapshot);
  if (answer.match) return answer.match->anchor;
  if (const std::optional<Point> button = StartButtonAnchor(answer, capture_, window)) return button;
  // Where the game was just now, the lost lock stands for the second picture; never in a window
  // whose fingerprints disagree.
  if (!answer.disagreement && lastAnchor_ && windowSize == lastWindowSize_ && ShowsAPictureAt(snapshot, *lastAnchor_)) {
    return lastAnchor_;
  }
  return std::nullopt;
}

bool PictureLearning::LearnMarkers(WindowHandle window, PixelSize windowSize) {
  if (!options_.enabled) return false;
  const std::optional<Point> anchor = FindAnchorByHashes(window, windowSize);
  gameSeen_ = anchor.has_value();
  fruitlessLooks_ = anchor ? 0 : fruitlessLooks_ + 1;
  if (!anchor) return false;
  const std::vector<MarkerSample> samples = CutMarkerSamples(capture_, window, *anchor);
  LearnSamples(samples);
  return !samples.empty();
}

bool PictureLearning::FoundByPicturesInUse(const MarkerSample& sample) const {
  const int tolerance = FamilyTolerance(sample.family);
  for (const int id : FamilyIds(sample.family)) {
    const Bitmap& inUse = capture_.Resource(id);
    const Bitmap cut = CutPicture(sample.picture, id);
    if (!inUse || inUse.BitsPerPixel() != 24 || inUse.Width() != cut.Width() || inUse.Height() != cut.Height()) continue;
    bool found = true;
    for (int32_t y = 0; y < cut.Height() && found; ++y) {
      const uint8_t* p = inUse.TopRow(y);
      const uint8_t* q = cut.TopRow(y);
      for (int32_t b = 0; b < 3 * cut.Width() && found; ++b) found = std::abs(p[b] - q[b]) <= tolerance;
    }
    if (found) return true;
  }
  return false;
}

void PictureLearning::LearnSamples(const std::vector<MarkerSample>& samples) {
  bool added = false;
  for (const MarkerSample& sample : samples) {
    if (!FoundByPicturesInUse(sample)) added = families_.Add(sample) || added;
  }
  if (!added) return;
  // A new look may take an id another held: each id's picture is what the families now give it.
  for (const LearnedPicture& learned : families_.Pictures()) {
    const uint32_t hash = HashBitmap(learned.picture);
    const auto known = learnedHashes_.find(learned.id);
    if (known != learnedHashes_.end() && known->second == hash) continue;
    learnedHashes_[learned.id] = hash;
    Use(learned.id, learned.picture);
  }
}

void PictureLearning::LearnFromLook(const ScreenSignature& signature, WindowHandle window, Point anchor) {
  if (!options_.enabled) return;
  if (IsSeen(signature, position::kBoardReady)) {
    LearnBoard(window, anchor);
    return;
  }
  // A game-over screen whose "Play Again" the primary pictures do not find shows no button at all.
  for (size_t position = 0; position <= position::kCornerSequence; ++position) {
    if (IsSeen(signature, position)) return;
  }
  // Whether it is distinctive only the whole window tells: taken when the look shows a button.
  if (!FindButtonEdge(capture_, window, OffsetRect(kGameOverSearchOffsets, anchor), anchor)) return;
  if (!capture_.HoldsWholeWindow()) capture_.SnapshotWindow(window);
  LearnSamples(CutDisplacedButtonSample(capture_, window, anchor));
}

void PictureLearning::LearnBoard(WindowHandle window, Point anchor) {
  const Bitmap board = To24Bits(capture_.CaptureRect(window, BoardRegion(anchor)));
  if (!board_) {
    if (EmptyBoardFits(board, capture_.Resource(resource::kEmptyBoard))) return;
    board_.emplace();
  }
  // Until the median settles it may still hold things of the sky: the aim waits for it.
  if (!board_->Add(board) || !board_->Stable()) return;
  Use(resource::kEmptyBoard, board_->Board());
  board_.reset();
}

void PictureLearning::Use(int resourceId, const Bitmap& picture) {
  capture_.UsePicture(resourceId, picture.Clone());
  if (options_.shelf) options_.shelf->Keep(resourceId, picture);
}

}  // namespace zephyrin
