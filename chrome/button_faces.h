#pragma once
// The faces of the four command buttons and the rule that picks the one a button shows.
#include "resources/art/resource_ids.h"

namespace zephyrin {

// Bitmap resource ids of one button's faces, in the order the button takes them.
struct FaceSet {
  int normal = 0;
  int hover = 0;
  int pressed = 0;
  int disabled = 0;
  friend bool operator==(const FaceSet&, const FaceSet&) = default;
};

constexpr FaceSet FaceSetOf(const int (&ids)[4]) { return {ids[0], ids[1], ids[2], ids[3]}; }

inline constexpr FaceSet kAutoPlayFaces = FaceSetOf(resource::kAutoPlayFaces);  // caption AUTOPLAY
inline constexpr FaceSet kStopFaces = FaceSetOf(resource::kStopFaces);          // caption STOP
inline constexpr FaceSet kShowHintFaces = FaceSetOf(resource::kShowHintFaces);
inline constexpr FaceSet kPlayHintFaces = FaceSetOf(resource::kPlayHintFaces);
inline constexpr FaceSet kCollapseFaces = FaceSetOf(resource::kCollapseFaces);  // caption COLLAPSE
inline constexpr FaceSet kExpandFaces = FaceSetOf(resource::kExpandFaces);      // caption EXPAND

enum class Face { kNormal, kHover, kPressed, kDisabled };

// Pushed beats hover, and hover beats disabled: a button still lit when it was disabled keeps
// its hover face until the mouse leaves it.
Face ChooseFace(bool pushed, bool hover, bool disabled);
int FaceId(const FaceSet& faces, Face face);

inline FaceSet AutoPlayFaces(bool autoPlayOn) { return autoPlayOn ? kStopFaces : kAutoPlayFaces; }
inline FaceSet CollapseFaces(bool expanded) { return expanded ? kCollapseFaces : kExpandFaces; }

// What switching auto-play on or off does to the three play buttons.
struct PlayButtons {
  FaceSet autoPlay;
  bool showHintEnabled = false;
  bool playHintEnabled = false;
  friend bool operator==(const PlayButtons&, const PlayButtons&) = default;
};

// While auto-play runs neither hint button works; Show Hint also needs the preview (expanded).
PlayButtons PlayButtonsFor(bool autoPlayOn, bool expanded);

}  // namespace zephyrin
