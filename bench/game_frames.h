#pragma once
// Window snapshots of the reference game for the benchmarks, and a game reader watching one.
//
// A snapshot is what the reader takes of a browser-like window of 1280 x 1024 or 1920 x 1080 with
// the game's frame in its page: the window rectangle with right and bottom inclusive, so one pixel
// wider and taller than the window (that column and row are off the window, black).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "bench/still_desktop.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/aim.h"
#include "recognition/aim_state.h"
#include "recognition/game_screen.h"
#include "resources/art/art_resources.h"
#include "sim/anchor_marker.h"
#include "sim/game_layout.h"
#include "sim/game_window.h"

namespace zephyrin::bench {

struct WindowSize {
  int32_t width;
  int32_t height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline constexpr WindowSize kWindowSizes[] = {{1280, 1024}, {1920, 1080}};

inline GameSetup SetupOn(StartKind kind, int64_t number = 0) {
  return GameSetup{3, Pace::kHuman, {kind, number}, {}};
}

// The frame centred in the page below the browser's toolbar.
inline Point CentredFrame(WindowSize size) {
  return {(size.width - layout::kFrameWidth) / 2,
          kBrowserToolbarBottom + (size.height - kBrowserToolbarBottom - layout::kFrameHeight) / 2};
}

// The frame placed so that the anchor lies as near the rectangle's centre as a frame inside the
// window allows.
inline Point FrameWithAnchorNear(const Rect& area, WindowSize size) {
  const Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  const Point anchor{std::clamp(centre.x, layout::kAnchor.x, size.width - layout::kFrameWidth + layout::kAnchor.x),
                     std::clamp(centre.y, layout::kAnchor.y, size.height - layout::kFrameHeight + layout::kAnchor.y)};
  return {anchor.x - layout::kAnchor.x, anchor.y - layout::kAnchor.y};
}

struct GameSnapshot {
  Bitmap screen;      // the window at the top-left corner, one black column and row beyond it
  WindowSize size;    // the window's
  Point anchor;       // where the game's anchor is, window coordinates
  Rect marker;        // the anchor marker's picture, window coordinates, inclusive
  Rect board;         // the board the aim shot presses on, window coordinates, inclusive
};

// The game on the setup's screen in a window of `size`, its frame at `frame`. With `eraseMarker`
// the marker picture that fixes the anchor is painted over with the colour left of it, so that no
// marker shows anywhere.
inline GameSnapshot SnapshotOf(const GameSetup& setup, WindowSize size, Point frame, bool eraseMarker = false) {
  GameWindow window(setup, BrowserLook{.width = size.width, .height = size.height, .frame = frame});
  const Bitmap& shown = window.Picture();
  GameSnapshot snapshot{Bitmap::Create(size.width + 1, size.height + 1, 24), size,
                        {frame.x + layout::kAnchor.x, frame.y + layout::kAnchor.y}, {},
                        {frame.x + layout::kBoard.left, frame.y + layout::kBoard.top, frame.x + layout::kBoard.right,
                         frame.y + layout::kBoard.bottom}};
  for (int32_t y = 0; y < size.height; ++y) {
    std::memcpy(snapshot.screen.TopRow(y), shown.TopRow(y), static_cast<size_t>(size.width) * 3);
  }
  const AnchorMarker marker = AnchorMarkerFor(window.game().State());
  const Bitmap picture = ArtResources{}.LoadBitmap(marker.pictureId);
  const int32_t width = picture.Width();
  const int32_t height = picture.Height();
  const Point at{frame.x + marker.found.x - width / 2, frame.y + marker.found.y - height / 2};
  snapshot.marker = {at.x, at.y, at.x + width - 1, at.y + height - 1};
  if (eraseMarker) {
    const uint8_t* beside = snapshot.screen.TopRow(at.y) + static_cast<size_t>(at.x - 1) * 3;
    const uint8_t colour[3] = {beside[0], beside[1], beside[2]};
    for (int32_t y = at.y; y < at.y + height; ++y) {
      for (int32_t x = at.x; x < at.x + width; ++x) std::memcpy(snapshot.screen.TopRow(y) + 3 * x, colour, 3);
    }
  }
  return snapshot;
}

inline bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
inline bool Contains(const Rect& outer, Point p) { return Contains(outer, Rect{p.x, p.y, p.x, p.y}); }

inline std::string Describe(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// What is wrong with the anchor a marker search of the snapshot gave; empty when nothing is. With
// `present` the search must find the snapshot's anchor, without it nothing.
inline std::string SearchAnswerError(const std::optional<Point>& anchor, bool present, const GameSnapshot& snapshot) {
  if (!anchor) return present ? "no anchor found" : std::string();
  if (!present) return "an anchor found at " + Describe(*anchor) + " where no marker shows";
  if (*anchor != snapshot.anchor) return "anchor " + Describe(*anchor) + " instead of " + Describe(snapshot.anchor);
  return {};
}

// The game reader watching a still desktop that shows the snapshot's window, with its aim state.
// It learns as the program does (nothing is kept): on the reference game's own pictures that is
// the looking, never a picture learned.
struct Watcher {
  explicit Watcher(const GameSnapshot& snapshot)
      : desktop(snapshot.screen.Clone(), snapshot.size.width, snapshot.size.height, BrowserLook{}.title) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // Location attempts until one locks (at most one round of the six phases).
  bool Lock() {
    for (int call = 0; call < 6; ++call) {
      if (screen.LocateGameArea()) return true;
    }
    return false;
  }

  SimDesktop sim;
  StillDesktop desktop;
  ArtResources art;
  Platform ports{desktop, sim.input, sim.clock, sim.messages, sim.shell, art};
  Random random;
  MouseDriver mouse{desktop, sim.input, sim.clock, sim.messages, random};
  AimState aim{sim.clock.TickCount()};
  GameScreen screen{ports, mouse, aim, LearningOptions{.enabled = true}};
};

}  // namespace zephyrin::bench
