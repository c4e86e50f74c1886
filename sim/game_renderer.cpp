/*
 * Draws the game into a 24-bit frame, using two bitmaps of the same size. The still one is painted
 * for a game revision and then adjusted so that probe regions get the hashes the intended
 * signature asks for. While something animates, it is copied into the moving one and the balloon
 * is drawn on top, so animation frames need no repainting or forcing. Render returns a reference
 * to one of the two, which a later call may overwrite.
 */
#include "sim/game_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "resources/art/canvas.h"
#include "resources/art/pixel_font.h"
#include "sim/anchor_marker.h"
#include "sim/game_layout.h"
#include "sim/intended_signature.h"
#include "sim/sky_art.h"

namespace zephyrin {
namespace {

using namespace layout;

// Positions whose 'X' comes from something other than their picture's hash.
bool ReadsWithoutHash(const GameState& state, int position) {
  // A game over that is not displaced still has this position forced when its signature holds an
  // 'X' there.
  if (position == 11)
    return state.screen == Screen::kStart || (state.screen == Screen::kGameOver && state.displaced);
  if (position == kBonusLamp) return state.round.lampLook != LampLook::kPicture;
  return false;
}

bool SamePixel(const Bitmap& a, int ax, int ay, const Bitmap& b, int bx, int by) {
  return std::memcmp(a.TopRow(ay) + ax * 3, b.TopRow(by) + bx * 3, 3) == 0;
}

}  // namespace

GameRenderer::GameRenderer(ArtSet art)
    : painter_(art),
      still_(Bitmap::Create(kFrameWidth, kFrameHeight, 24)),
      moving_(Bitmap::Create(kFrameWidth, kFrameHeight, 24)) {}

const Bitmap& GameRenderer::Render(const Game& game) {
  // The flag covers the first call, when no painted revision exists to compare with.
  if (!painted_ || game.Revision() != stillRevision_) {
    painter_.Paint(game.State(), still_);
    Force(game.State(), still_);
    stillRevision_ = game.Revision();
    painted_ = true;
  }
  if (!game.Animating()) return still_;
  // Copying the whole picture wipes the balloon of the previous animation frame.
  std::memcpy(moving_.Bits(), still_.Bits(), still_.SizeBytes());
  DrawPlay(game, moving_);
  return moving_;
}

void GameRenderer::Force(const GameState& state, Bitmap& frame) {
  const std::string signature = IntendedSignature(state);
  std::vector<int> forced;
  // Covers the 23 probe spots only; the signature's remaining characters have no picture to force.
  for (int p = 0; p < static_cast<int>(kProbeSpots.size()); ++p)
    if (signature[static_cast<size_t>(p)] == 'X' && !ReadsWithoutHash(state, p)) forced.push_back(p);

  const AnchorMarker marker = AnchorMarkerFor(state);
  // The picture id picks which marker rectangle the policy below protects.
  const bool capital = marker.pictureId == 157 || marker.pictureId == 166;
  const bool small = marker.pictureId == 167 || marker.pictureId == 168 || marker.pictureId == 173;
  const bool button = marker.pictureId == 998 || marker.pictureId == 996;
  const bool displaced = state.screen == Screen::kGameOver && state.displaced;
  const Bitmap& sky = painter_.EmptySky();
  forcedAll_ = true;
  for (const int position : forced) {
    // The first matching rule wins, so the refusals must stay ahead of the fallback.
    const auto policy = [&](int32_t x, int32_t y) {
      const Point p{x, y};
      for (const int other : forced)
        if (other != position && Inside(kProbeSpots[static_cast<size_t>(other)].region, p))
          return FlipUse::kNever;
      if ((capital && Inside(kCapitalMarker, p)) || (small && Inside(kSmallMarker, p)))
        return FlipUse::kNever;
      if ((button && Inside(PrimaryMarkerAt(marker.found), p)) ||
          (displaced && Inside(PrimaryMarkerAt(kDisplacedMarker), p)))
        return FlipUse::kNever;
      if (Inside(kFinalScoreField, p) || Inside(kRoundScoreField, p)) return FlipUse::kNever;
      // Protected even when not forced, since the lamp's 'X' may come from a look other than the
      // picture.
      if (position != kBonusLamp && Inside(kProbeSpots[kBonusLamp].region, p)) return FlipUse::kNever;
      // Pixels still showing empty sky stay untouched. The sky bitmap starts at the board's corner
      // (40, 148), so frame point (50, 160) is compared with sky point (10, 12).
      if (Inside(kBoard, p) && SamePixel(frame, x, y, sky, x - kBoard.left, y - kBoard.top))
        return FlipUse::kNever;
      for (size_t other = 0; other < kProbeSpots.size(); ++other)
        if (static_cast<int>(other) != position && Inside(kProbeSpots[other].region, p))
          return FlipUse::kFallback;
      return FlipUse::kPreferred;
    };
    const ProbeSpot& spot = kProbeSpots[static_cast<size_t>(position)];
    // Force stands left of the && so that it runs for every position, even after one has failed.
    forcedAll_ = forcer_.Force(frame, spot.region, spot.hash, policy) && forcedAll_;
  }
}

void GameRenderer::DrawPlay(const Game& game, Bitmap& frame) const {
  const GameState& state = game.State();
  const Balloon& balloon = state.balloon;
  // Drawn into the sky only: a view of the board's rectangle.
  Bitmap board = Bitmap::Create(WidthOf(kBoard), HeightOf(kBoard), 24);
  // Working on a copy of the board clips the balloon at its edges, keeping it off the header.
  for (int y = 0; y < board.Height(); ++y)
    std::memcpy(board.TopRow(y), frame.TopRow(kBoard.top + y) + kBoard.left * 3,
                static_cast<size_t>(board.Width()) * 3);
  Canvas canvas(board, {kBoard.left, kBoard.top});
  const double cx = kBoard.left + balloon.at.x + 0.5;
  const double cy = kBoard.top + balloon.at.y + 0.5;
  const uint64_t now = game.Now();
  const GameRules& rules = game.Rules();
  switch (state.phase) {
    case BoardPhase::kInflating: DrawBalloon(canvas, cx, cy, game.BalloonRadius(now), balloon.colour); break;
    case BoardPhase::kFlight: {
      const double t = std::clamp(static_cast<double>(now - state.phaseSince) / rules.flightMs, 0.0, 1.0);
      // Squaring makes the balloon speed up: with radius 20 the full rise is 281 + 60 = 341
      // pixels, and at half time it has risen about 85. The full rise carries it out of sight from
      // any point of the board.
      const double rise = t * t * (HeightOf(kBoard) + balloon.radius * 3);
      DrawBalloon(canvas, cx + std::sin(t * 6) * 6 * t, cy - rise, balloon.radius, balloon.colour);
      const std::string won = "+" + std::to_string(TokensForRadius(balloon.radius));
      DrawTextCentred(canvas, cx, cy - rise - balloon.radius * 1.14 - 14, won, Rgb(255, 255, 255),
                      TextStyle{2, true, true, 1});
      break;
    }
    case BoardPhase::kPopped: {
      const double t = std::clamp(static_cast<double>(now - state.phaseSince) / rules.popMs, 0.0, 1.0);
      DrawBurst(canvas, cx, cy, balloon.radius, balloon.colour, t);
      break;
    }
    // Nothing moves in this phase, so the frame stays as it was copied.
    case BoardPhase::kReady: return;
  }
  for (int y = 0; y < board.Height(); ++y)
    std::memcpy(frame.TopRow(kBoard.top + y) + kBoard.left * 3, board.TopRow(y),
                static_cast<size_t>(board.Width()) * 3);
}

}  // namespace zephyrin
