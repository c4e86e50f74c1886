#pragma once
// Paints the game's frame for a state: bars, sky, things, panels, buttons, lettering and the
// score field; not the balloon in play, and without forcing any probe's picture.
//
// The frame is painted in four bands (top bar, header, sky, bottom bar), each kept until what
// it shows changes, so a new state repaints only what it touches.
#include <array>
#include <string>

#include "platform/bitmap.h"
#include "sim/game_state.h"

namespace zephyrin {

class FramePainter {
 public:
  FramePainter();

  // `frame` must be a 24-bit picture of the frame's size.
  void Paint(const GameState& state, Bitmap& frame);

  // The empty sky, as the board shows it without anything on it.
  static const Bitmap& EmptySky();

 private:
  enum Band { kTopBand, kHeaderBand, kSkyBand, kBottomBand };
  struct Layer {
    std::string key;
    Bitmap picture;  // the whole frame; only the band's rows are used
  };

  const Bitmap& SkyOf(const GameState& state);
  void PaintTopBar(const GameState& state, Bitmap& frame) const;
  void PaintHeader(const GameState& state, Bitmap& frame) const;
  void PaintSky(const GameState& state, Bitmap& frame);
  void PaintBottomBar(const GameState& state, Bitmap& frame) const;

  std::array<Layer, 4> layers_;
  Bitmap sky_;           // the round's sky with its things
  std::string skyKey_;   // which round it shows
};

}  // namespace zephyrin
