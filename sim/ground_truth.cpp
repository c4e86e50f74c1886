/*
 * Derives the expected readings from a game state without changing it. Positions come from the
 * layout in frame coordinates and are shifted by the frame's origin, while scores and counts are
 * copied as they stand. The result depends on the two arguments alone.
 */
#include "sim/ground_truth.h"

#include "sim/game_layout.h"
#include "sim/intended_signature.h"

namespace zephyrin {
namespace {

Rect Moved(const Rect& r, Point by) { return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }
Point Moved(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }

}  // namespace

GroundTruth TruthOf(const GameState& state, Point origin) {
  GroundTruth truth;
  truth.view = ViewName(state);
  truth.signature = IntendedSignature(state);
  truth.anchor = Moved(layout::kAnchor, origin);
  truth.marker = AnchorMarkerFor(state);
  // AnchorMarkerFor knows nothing of the origin, so the found point is shifted here, once.
  truth.marker.found = Moved(truth.marker.found, origin);
  // Signature positions without a probe spot get a fixed rectangle that is not shifted.
  for (size_t p = 0; p < truth.regions.size(); ++p)
    truth.regions[p] =
        p < layout::kProbeSpots.size() ? Moved(layout::kProbeSpots[p].region, origin) : Rect{0, 10, 0, 10};
  // Must follow the loop, which has already filled region 11 with its ordinary probe spot; other
  // screens keep that one.
  if (state.screen == Screen::kStart)
    truth.regions[11] = Moved(layout::FoundButtonRegion(layout::kAnchor), origin);
  if (state.screen == Screen::kGameOver && state.displaced)
    truth.regions[11] = Moved(layout::FoundButtonRegion(layout::kDisplacedMarker), origin);
  truth.board = Moved(layout::kBoard, origin);
  truth.park = Moved(layout::kParkRect, origin);
  truth.confirm = Moved(layout::kConfirmRect, origin);
  truth.finalScoreField = Moved(layout::kFinalScoreField, origin);
  truth.roundScoreField = Moved(layout::kRoundScoreField, origin);
  truth.shownScore = state.shownScore;
  truth.roundTokens = state.roundTokens;
  truth.gameTokens = state.gameTokens;
  truth.gameNumber = state.gameNumber;
  truth.gamesCompleted = state.gamesCompleted;
  truth.roundsCompleted = state.roundsCompleted;
  truth.shotsTaken = state.shotsTaken;
  return truth;
}

}  // namespace zephyrin
