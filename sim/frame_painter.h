#pragma once
// Paints the game's frame for a state: bars, sky, things, panels, buttons, lettering and the
// score field; not the balloon in play, and without forcing any probe's picture.
//
// The frame is painted in parts (the top bar, three parts of the header, the sky, two parts of
// the bottom bar), each kept until what it shows changes, so a new state repaints only what it
// touches. The recognition pictures (the anchor button, the lettering markers and the empty sky)
// are drawn in the painter's art set.
#include <array>
#include <string>

#include "platform/bitmap.h"
#include "resources/art/art_set.h"
#include "sim/game_state.h"

namespace zephyrin {

class FramePainter {
 public:
  explicit FramePainter(ArtSet art);

  // `frame` must be a 24-bit picture of the frame's size.
  void Paint(const GameState& state, Bitmap& frame);

  // The empty sky, as the board shows it without anything on it: drawn once per art set.
  static const Bitmap& EmptySky(ArtSet art);
  const Bitmap& EmptySky() const { return EmptySky(art_); }

 private:
  enum Part { kTopBar, kHeading, kRoundInfo, kTokens, kSky, kPump, kLettering, kPartCount };
  struct Layer {
    std::string key;
    Bitmap picture;  // the whole frame; only the part's rectangle is used
  };

  const Bitmap& SkyOf(const GameState& state);
  std::string KeyOf(Part part, const GameState& state) const;
  void PaintPart(Part part, const GameState& state, Bitmap& frame);
  void PaintSky(const GameState& state, Bitmap& frame);

  const ArtSet art_;
  std::array<Layer, kPartCount> layers_;
  Bitmap sky_;          // the round's sky with its things
  std::string skyKey_;  // which round it shows
};

}  // namespace zephyrin
