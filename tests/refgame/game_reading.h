#pragma once
// Reads the game's window the way the assistant does, built only on the pixel functions and the
// assistant's own constants (restated here, apart from the game's tables): the anchor by marker
// search piece by piece, the 23 probes, the "Play Again" search and the colour rule of 22.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"

namespace zephyrin::refgame_test {

struct ProbeEntry {
  Rect offsets;  // relative to the anchor
  uint32_t first;
  uint32_t second;  // 0: none
};

inline constexpr std::array<ProbeEntry, 23> kProbeTable{{
    {{-11, -8, 124, 11}, 0x31BE507A, 0x82E31459},
    {{-120, -182, -85, -164}, 0x2B2FC1F1, 0xA7E41318},
    {{-135, -166, -100, -148}, 0x2B2FC1F1, 0xA7E41318},
    {{-120, -187, -85, -169}, 0x2B2FC1F1, 0xA7E41318},
    {{-19, -107, 80, -88}, 0xFD676884, 0x0C00DDBC},
    {{-120, -104, -85, -86}, 0x2B2FC1F1, 0xA7E41318},
    {{-118, -99, -83, -81}, 0x2B2FC1F1, 0xA7E41318},
    {{-120, -94, -85, -76}, 0x2B2FC1F1, 0xA7E41318},
    {{-125, -72, -90, -54}, 0x2B2FC1F1, 0xA7E41318},
    {{51, -115, 86, -97}, 0x2B2FC1F1, 0xA7E41318},
    {{-120, -149, -85, -131}, 0x2B2FC1F1, 0xA7E41318},
    {{-19, -147, 80, -128}, 0xFD676884, 0x0C00DDBC},
    {{-351, 41, -341, 44}, 0x23FBAC60, 0x52D944F7},
    {{-344, -439, -327, -417}, 0x506B1E88, 0x59A153F5},
    {{-371, -434, -357, -421}, 0x2592B8E5, 0xE1B55117},
    {{-403, -438, -383, -417}, 0x73318218, 0x3F61F591},
    {{-132, -428, -123, -420}, 0x4218187F, 0},
    {{67, -435, 82, -422}, 0x0062C15A, 0},
    {{58, -435, 68, -427}, 0x765A8067, 0},
    {{53, -435, 59, -429}, 0x1A4639E3, 0},
    {{31, -442, 44, -433}, 0xED6A5530, 0},
    {{79, -435, 97, -422}, 0x28953839, 0},
    {{146, -435, 155, -422}, 0xD681463A, 0},
}};

inline Rect At(Point anchor, const Rect& offsets) {
  return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right,
          anchor.y + offsets.bottom};
}

// The primary marker found and checked in the rectangle: its found point.
inline std::optional<Point> FindPrimaryMarker(ScreenCapture& capture, WindowHandle window, const Rect& area) {
  std::optional<Point> found;
  for (const int id : {998, 997, 996})
    if ((found = capture.FindTemplateResource(window, id, area, 35))) break;
  bool checked = false;
  if (found) {
    const Point m = *found;
    const Rect text{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
    const bool hasText = capture.CountColour(window, Rgb(33, 33, 33), text, 5) >= 50 ||
                         capture.CountColour(window, Rgb(0, 0, 0), text, 5) >= 50;
    const bool hasFrame =
        capture.CountColour(window, Rgb(255, 150, 0), {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, 35) >= 10 ||
        capture.CountColour(window, Rgb(255, 150, 0), {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, 35) >= 10;
    checked = hasText && hasFrame;
  }
  return checked ? found : std::nullopt;
}

struct Located {
  Point anchor;
  Point marker;  // where the picture was found
  int pictureId = 0;
};

// One search piece: the primary marker, then 157 and 166 at the anchor, then 167, 168 and 173
// at 98 pixels right of and 4 above it.
inline std::optional<Located> SearchPiece(ScreenCapture& capture, WindowHandle window, const Rect& area) {
  if (const auto m = FindPrimaryMarker(capture, window, area)) return Located{*m, *m, 998};
  for (const int id : {157, 166})
    if (const auto m = capture.FindTemplateResource(window, id, area, 0)) return Located{*m, *m, id};
  for (const int id : {167, 168, 173})
    if (const auto m = capture.FindTemplateResource(window, id, area, 0))
      return Located{{m->x - 98, m->y + 4}, *m, id};
  return std::nullopt;
}

// The tracking square around the last marker.
inline std::optional<Located> Track(ScreenCapture& capture, WindowHandle window, Point last) {
  return SearchPiece(capture, window, {last.x - 25, last.y - 25, last.x + 25, last.y + 25});
}

// The six pieces of a window w x h wide, in the assistant's order, searched until one finds.
inline std::optional<Located> LocateAnchor(ScreenCapture& capture, WindowHandle window, int32_t w,
                                           int32_t h) {
  const Rect pieces[6] = {{0, 0, w / 2, h / 2},           {w / 2, 0, w, h / 2},
                          {0, h / 2, w / 2, h},           {w / 2, h / 2, w, h},
                          {w / 2 - 30, 0, w / 2 + 30, h}, {0, h / 2 - 30, w, h / 2 + 30}};
  for (const Rect& piece : pieces)
    if (auto found = SearchPiece(capture, window, piece)) return found;
  return std::nullopt;
}

struct SignatureReading {
  std::string signature;
  Rect region11;  // where a click on 11 would go
};

// The 23 probes on the current snapshot, for the anchor.
inline SignatureReading ReadSignature(ScreenCapture& capture, WindowHandle window, Point anchor) {
  SignatureReading reading{std::string(25, '.'), At(anchor, kProbeTable[11].offsets)};
  for (size_t p = 0; p < kProbeTable.size(); ++p) {
    const Rect region = At(anchor, kProbeTable[p].offsets);
    bool seen = capture.ProbeRegion(window, kProbeTable[p].first, region).has_value() ||
                (kProbeTable[p].second != 0 &&
                 capture.ProbeRegion(window, kProbeTable[p].second, region).has_value());
    if (!seen && p == 22) {
      seen = capture.CountColour(window, Rgb(254, 0, 0), region, 0) > 20 ||
             capture.CountColour(window, Rgb(0, 0, 0), region, 0) > 20;
    }
    if (!seen && p == 11) {
      if (const auto m = FindPrimaryMarker(capture, window, At(anchor, {-82, -66, 216, 86}))) {
        seen = true;
        reading.region11 = {m->x + 30, m->y - 12, m->x + 152, m->y + 15};
      }
    }
    if (seen) reading.signature[p] = 'X';
  }
  return reading;
}

}  // namespace zephyrin::refgame_test
