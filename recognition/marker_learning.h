#pragma once
// What the game's screen shows at the places of its marker pictures, taken from a snapshot once
// its anchor is known.
//
// Each family of marker pictures is searched at one place: the primary pictures (998, 997, 996)
// at a button, the anchor letters (157, 166) at the anchor, the small letters (167, 168, 173)
// kSecondaryMarkerBToAnchor off it. A snapshot gives a sample of a family wherever its place shows
// what the family's pictures show: a button at the anchor (the caption and frame checks passing
// there), a letter stroke on a field of green (or grey) elsewhere. A displaced "Play Again", told
// by its orange band, then yellow, gives a sample of the primary family once the game is located
// (a button away from the anchor must not fix it). A sample is taken only when it is distinctive:
// each of its family's pictures cut from it, searched in the whole snapshot as the reader searches
// it, is found at the place and nowhere else (a primary picture also at another button of the
// same look in the displaced "Play Again" area). Which id a sample goes to is the families'
// business (MarkerFamilies), not the screen's.
#include <optional>
#include <span>
#include <vector>

#include "pixels/screen_capture.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "recognition/button_band.h"
#include "recognition/marker_lettering.h"

namespace zephyrin {

enum class MarkerFamily { kPrimary, kAnchorLetter, kSmallLetter };

struct LearnedPicture {
  int id = 0;
  Bitmap picture;
};

struct MarkerSample {
  MarkerFamily family = MarkerFamily::kPrimary;
  // The family's sample size (every picture of the family fits it, centred), 24 bits.
  Bitmap picture;
};

// A family's picture ids, in search order.
std::span<const int> FamilyIds(MarkerFamily family);
// How far each channel of a found picture may differ from the screen.
int FamilyTolerance(MarkerFamily family);
// The picture of `id`, one of the sample's family, cut from the sample around its centre.
Bitmap CutPicture(const Bitmap& sample, int id);

// The samples that the capture's snapshot of the whole window shows around `anchor`; none when
// the screen holds no distinctive one.
std::vector<MarkerSample> CutMarkerSamples(const ScreenCapture& capture, WindowHandle window, Point anchor);

// The displaced "Play Again" button's sample, when the game-over search area around the anchor
// shows a button there: only a snapshot of the whole window can tell whether it is distinctive.
std::vector<MarkerSample> CutDisplacedButtonSample(const ScreenCapture& capture, WindowHandle window, Point anchor);

}  // namespace zephyrin
