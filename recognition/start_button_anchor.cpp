/*
 * Accepts the start button as sole evidence of the anchor: the hits must first agree on one anchor
 * and position, and only then are the window's pixels checked there.
 */
#include "recognition/start_button_anchor.h"

#include <algorithm>

#include "recognition/marker_search.h"
#include "recognition/signature_positions.h"

namespace zephyrin {

std::optional<Point> StartButtonAnchor(const FingerprintAnswer& answer, const ScreenCapture& capture,
                                       WindowHandle window) {
  // front() below needs a hit, and all_of would answer true for none.
  if (answer.patterned.empty()) return std::nullopt;
  // A counting anchor, or fingerprints that disagree, hold another picture than the button's.
  const Point anchor = answer.patterned.front().anchor;
  const bool onlyTheButton = std::all_of(answer.patterned.begin(), answer.patterned.end(), [&](const PatternedHit& hit) {
    return hit.anchor == anchor && hit.position == position::kStartButton;
  });
  if (!onlyTheButton || !PassesPrimaryMarkerChecks(capture, window, anchor)) return std::nullopt;
  return anchor;
}

}  // namespace zephyrin
