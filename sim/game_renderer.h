#pragma once
// The game's frame as a picture: painted for each new state, its probes' pictures forced to the
// hashes the game's elements are known by, and the balloon in play laid over it at the moment
// asked for. Forcing flips the low bit of a few channel bytes per element, never in a pixel that
// an exact test reads (the lettering markers, the empty sky, the score fields, the bonus lamp's
// counted colours), nor in the anchor button's marker pictures, and never in another element's
// region.
#include <cstdint>

#include "platform/bitmap.h"
#include "sim/frame_painter.h"
#include "sim/game.h"
#include "sim/hash_forcer.h"

namespace zephyrin {

class GameRenderer {
 public:
  explicit GameRenderer(ArtSet art);

  // The frame at the game's present moment (Game::Now). Valid until the next call.
  const Bitmap& Render(const Game& game);

  // Whether every element meant to read 'X' could be forced on the last new state.
  bool LastForcingSucceeded() const { return forcedAll_; }

 private:
  void Force(const GameState& state, Bitmap& frame);
  void DrawPlay(const Game& game, Bitmap& frame) const;

  FramePainter painter_;
  HashForcer forcer_;
  Bitmap still_;
  Bitmap moving_;
  uint64_t stillRevision_ = 0;
  bool painted_ = false;
  bool forcedAll_ = true;
};

}  // namespace zephyrin
