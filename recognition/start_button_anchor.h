#pragma once
// The anchor a start screen fixes by its button alone.
//
// A game's first screen may show the start button and nothing else the probes know, so no two
// pictures agree on an anchor. The button alone fixes it at A when, in a snapshot of the whole
// window:
//  - the start button's region (position 0) shows its picture at A and is not of one colour;
//  - A is a candidate: the whole game lies inside the window when anchored there;
//  - no other region, at any candidate anchor, shows a probe's picture that is not of one colour:
//    neither a second start button, nor another picture at A or elsewhere (so no anchor counts by
//    two pictures either);
//  - the primary marker's caption and frame checks pass at A, the button's left edge, where the
//    primary marker's found point lies.
// The picture of the button's edge is then learned at A and must find the game there in its own
// right before the game is located.
#include <optional>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"
#include "recognition/fingerprint_search.h"

namespace zephyrin {

// `answer` is SearchFingerprints of the capture's snapshot of the whole window.
std::optional<Point> StartButtonAnchor(const FingerprintAnswer& answer, const ScreenCapture& capture,
                                       WindowHandle window);

}  // namespace zephyrin
