#pragma once
// A game reader on the simulated desktop, with small stand-ins for the game's marker pictures,
// and helpers that paint a game window's picture for it to read.
//
// The stand-in markers are plain bands and strokes, unlike anything else the tests paint, so each
// is found only where it is drawn. A primary marker is drawn with what its checks look for: a dark
// caption to its right and an orange frame below it (either can be left out).
#include <array>
#include <cstdint>

#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_paint.h"
#include "recognition/game_screen.h"
#include "recognition/marker_search.h"

namespace zephyrin::game_test {

inline constexpr Colour kBackdrop = Rgb(28, 64, 138);
inline constexpr Colour kOrange = Rgb(255, 150, 0);
inline constexpr Colour kYellow = Rgb(250, 214, 64);
inline constexpr Colour kCaption = Rgb(33, 33, 33);

// Fills an inclusive rectangle, clipped to the picture.
inline void FillArea(Bitmap& picture, const Rect& inclusive, Colour colour) {
  FillRect(picture, {inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1}, colour);
}

inline Bitmap Solid(int32_t width, int32_t height, Colour colour) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  FillArea(picture, {0, 0, width - 1, height - 1}, colour);
  return picture;
}

// Primary markers: an orange band on the left (two or three columns), then a yellow of their own.
inline Bitmap PrimaryMarkerPicture(int id) {
  const int32_t width = id == 997 ? 6 : 7;
  const int32_t height = id == 998 ? 23 : 25;
  Bitmap picture = Solid(width, height, id == 996 ? Rgb(240, 240, 160) : kYellow);
  FillArea(picture, {0, 0, id == 996 ? 2 : 1, height - 1}, kOrange);
  return picture;
}

// Secondary markers: a diagonal stroke of a light colour on a field; each id its own.
inline Bitmap SecondaryMarkerPicture(int id) {
  const bool familyA = id == 157 || id == 166;
  const int32_t width = familyA ? 13 : 12;
  const int32_t height = familyA ? 12 : 11;
  const Colour field = familyA ? Rgb(16, 70, 30) : Rgb(40, 150, 60);
  const Colour stroke = id == 168 ? Rgb(170, 170, 170) : Rgb(240, 240, 150 + static_cast<uint8_t>(id % 50));
  Bitmap picture = Solid(width, height, field);
  for (int32_t i = 0; i < height; ++i) FillArea(picture, {i + id % 2, i, i + id % 2 + 1, i}, stroke);
  return picture;
}

inline void AddMarkerResources(SimResources& resources) {
  for (const int id : kPrimaryMarkerIds) resources.Add(id, PrimaryMarkerPicture(id));
  for (const int id : kSecondaryMarkerAIds) resources.Add(id, SecondaryMarkerPicture(id));
  for (const int id : kSecondaryMarkerBIds) resources.Add(id, SecondaryMarkerPicture(id));
}

// Draws a marker picture so that its found point (the centre of the match) is `m`.
inline void DrawMarker(Bitmap& picture, const Bitmap& marker, Point m) {
  const int32_t left = m.x - marker.Width() / 2;
  const int32_t top = m.y - marker.Height() / 2;
  for (int32_t y = 0; y < marker.Height(); ++y) {
    for (int32_t x = 0; x < marker.Width(); ++x) {
      const uint8_t* from = marker.TopRow(y) + 3 * x;
      FillArea(picture, {left + x, top + y, left + x, top + y}, Rgb(from[2], from[1], from[0]));
    }
  }
}

struct ButtonParts {
  bool caption = true;
  bool frame = true;
};

// The primary marker at `m` with the caption and frame its checks count.
inline void DrawPrimary(Bitmap& picture, Point m, int id = 998, ButtonParts parts = {}) {
  DrawMarker(picture, PrimaryMarkerPicture(id), m);
  if (parts.caption) FillArea(picture, {m.x + 50, m.y - 2, m.x + 69, m.y + 1}, kCaption);  // 80 pixels
  if (parts.frame) FillArea(picture, {m.x + 20, m.y + 13, m.x + 30, m.y + 15}, kOrange);   // 33 pixels
}

inline void DrawSecondary(Bitmap& picture, Point m, int id) {
  DrawMarker(picture, SecondaryMarkerPicture(id), m);
}

// The simulated desktop with the reader under test and the marker resources.
struct Rig {
  Rig() : Rig(SimConfig{}) {}
  explicit Rig(const SimConfig& config) : sim(config) { AddMarkerResources(sim.resources); }

  // A browser-like window at the top of the Z order, showing `picture` (window-sized or larger).
  WindowHandle AddWindow(const Rect& rect, Bitmap picture, const char* className = "Chrome_WidgetWin_1") {
    const WindowHandle window =
        sim.windows.Create({.className = className, .title = "Game - Browser", .rect = rect});
    sim.windows.SetPicture(window, std::move(picture));
    return window;
  }

  // Locate attempts until one succeeds; how many it took, or 0 after `limit` failures.
  int LocateWithin(int limit) {
    for (int call = 1; call <= limit; ++call) {
      if (screen.LocateGameArea()) return call;
    }
    return 0;
  }

  SimDesktop sim;
  Platform ports = sim.Ports();
  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  AimState aim{sim.clock.TickCount()};
  GameScreen screen{ports, mouse, aim};
};

}  // namespace zephyrin::game_test
