/*
 * Draws a game state into a frame by laying seven cached parts over a backdrop that is drawn once.
 * For each part, Paint compares a key, built by KeyOf from the values the part shows, with the key
 * of the stored picture, and PaintPart runs just when they differ. The sky has a second cache
 * below that, SkyOf, so a popup or a new score does not redraw the things in it. A value that
 * PaintPart or PaintSky starts to read must also go into KeyOf, or the frame keeps showing the old
 * picture.
 */
#include "sim/frame_painter.h"

#include <cmath>
#include <cstring>
#include <string>

#include "resources/art/colour_math.h"
#include "resources/art/empty_board.h"
#include "resources/art/game_button.h"
#include "resources/art/pixel_font.h"
#include "sim/anchor_marker.h"
#include "sim/game_layout.h"
#include "sim/hud_art.h"
#include "sim/intended_signature.h"
#include "sim/lettering.h"
#include "sim/panel_art.h"
#include "sim/score_field.h"
#include "sim/sky_art.h"
#include "sim/sprite.h"

namespace zephyrin {
namespace {

using namespace layout;

// The header's gradient ends in this colour, so it runs into the plain ground without an edge.
constexpr Colour kBackdrop = kGameButtonBackdrop;
constexpr Colour kHeaderInk = Rgb(255, 255, 255);
constexpr Colour kGold = Rgb(255, 214, 90);

// Lists every object as well as the game and round, because a crowded board loses thorn balls
// within a round and must then be redrawn. Game 2, round 1 with no objects gives "2/1".
std::string SkyKey(const GameState& state) {
  std::string key = std::to_string(state.gameNumber) + "/" + std::to_string(state.round.number);
  for (const BoardObject& o : state.round.objects) {
    key += ";" + std::to_string(static_cast<int>(o.thing)) + "," + std::to_string(o.variant) + "," +
           std::to_string(o.centre.x) + "," + std::to_string(o.centre.y) + "," + std::to_string(o.radius);
  }
  return key;
}

// The comma after each part keeps neighbours apart: 1 and 23 give "1,23,", while 12 and 3 give
// "12,3,". Booleans come out as 0 or 1.
template <typename... Parts>
std::string Key(const Parts&... parts) {
  std::string key;
  ((key += std::to_string(parts), key += ','), ...);
  return key;
}

// Holds what looks the same in every state. Later shapes cover earlier ones, so the order of the
// calls matters.
Bitmap DrawBackdrop() {
  Bitmap frame = Bitmap::Create(kFrameWidth, kFrameHeight, 24);
  Canvas canvas(frame);
  canvas.Clear(kBackdrop);
  canvas.FillVerticalGradient(0, kTopBar.top, kFrameWidth, HeightOf(kTopBar), Rgb(18, 34, 80),
                              Rgb(30, 56, 122));
  canvas.FillRect(0, kTopBar.bottom, kFrameWidth, 1, Rgb(70, 110, 190));
  canvas.FillVerticalGradient(0, kHeader.top + 1, kFrameWidth, HeightOf(kHeader) - 1, Rgb(54, 108, 196),
                              kBackdrop);
  // A rim around the sky.
  canvas.FillRoundedRect(kBoard.left - 6, kBoard.top - 6, WidthOf(kBoard) + 12, HeightOf(kBoard) + 12, 8,
                         Solid(Rgb(96, 150, 226)));
  // Reaches 3 pixels beyond the board where the lighter shape before it reaches 6, which leaves a
  // light rim 3 pixels wide.
  canvas.FillRoundedRect(kBoard.left - 3, kBoard.top - 3, WidthOf(kBoard) + 6, HeightOf(kBoard) + 6, 5,
                         Solid(Rgb(20, 44, 104)));
  // The game's name, and a balloon for a logo.
  const int mid = (kHeader.top + kHeader.bottom) / 2;
  DrawBalloon(canvas, 46, mid - 8, 13, 0);
  // A dark copy 2 pixels right and down goes first, so the white text drawn next covers it and
  // leaves a shadow.
  DrawText(canvas, 70, mid - 22, "BALLOON SKY", Rgb(20, 40, 90), TextStyle{3, true, true, 1});
  DrawText(canvas, 68, mid - 24, "BALLOON SKY", kHeaderInk, TextStyle{3, true, true, 1});
  // Rolling hills along the bottom.
  canvas.Fill(Union(Circle(90, kFrameHeight + 150, 190), Circle(470, kFrameHeight + 170, 230)),
              Rgb(34, 86, 120), Edge::kSmooth);
  return frame;
}

// Lit and unlit icons of the top bar; the corner buttons only while they show.
void DrawTopBarElements(const GameState& state, Canvas& canvas) {
  // The array follows positions 16 to 22: turbo at 16, wind at 20 and the lamp at 22 light up just
  // while round indicators show; the decorations between them do not depend on that.
  const bool round = ShowsRoundIndicators(state);
  const bool lit[7] = {round && state.round.turbo, state.decorations[0],       state.decorations[1],
                       state.decorations[2],       round && state.round.windy, state.decorations[3],
                       round && state.round.lamp};
  for (int position = 16; position <= 22; ++position)
    DrawIndicator(canvas, position, kProbeSpots[static_cast<size_t>(position)].region, lit[position - 16],
                  state.round.lampLook);
  // Bag, bell and gift take spots 13, 14 and 15, the same regions Game::HitTest checks for clicks.
  if (!ShowsCornerButtons(state)) return;
  const bool shown[3] = {state.round.bag, state.round.bell, state.round.gift};
  for (int i = 0; i < 3; ++i)
    if (shown[i]) DrawCornerButton(canvas, 13 + i, kProbeSpots[static_cast<size_t>(13 + i)].region);
}

}  // namespace

// Each art set has its own static picture, drawn on the first request for that set and shared by
// all painters, so the returned reference stays valid while the program runs.
const Bitmap& FramePainter::EmptySky(ArtSet art) {
  if (art == ArtSet::kAlt) {
    static const Bitmap alt = DrawEmptyBoard(ArtSet::kAlt);
    return alt;
  }
  static const Bitmap builtin = DrawEmptyBoard(ArtSet::kBuiltin);
  return builtin;
}

const Bitmap& Backdrop() {
  static const Bitmap backdrop = DrawBackdrop();
  return backdrop;
}

// The keys start empty. Key gives at least one digit and a comma for each real part, so the first
// Paint finds every part changed and paints it.
FramePainter::FramePainter(ArtSet art) : art_(art) {
  for (Layer& layer : layers_) layer.picture = Backdrop().Clone();
}

// The picture covers just the board, so objects are drawn without an offset and PaintSky moves the
// result into place. The reference is to sky_, whose content the next call with another key
// replaces.
const Bitmap& FramePainter::SkyOf(const GameState& state) {
  const std::string key = SkyKey(state);
  if (key != skyKey_ || !sky_) {
    sky_ = EmptySky().Clone();
    Canvas canvas(sky_);
    for (const BoardObject& object : state.round.objects) DrawSkyObject(canvas, object, {0, 0});
    skyKey_ = key;
  }
  return sky_;
}

// Where each part of the frame lies (inclusive).
constexpr Rect kPartAreas[] = {
    kTopBar,
    {0, kHeader.top, 339, kBoard.top - 7},
    {340, kHeader.top, 479, kBoard.top - 7},
    {480, kHeader.top, kFrameWidth - 1, kBoard.top - 7},
    kBoard,
    {0, kBoard.bottom + 7, 219, kFrameHeight - 1},
    {220, kBoard.bottom + 7, kFrameWidth - 1, kFrameHeight - 1},
};

// Values that are hidden at the moment are masked with false, so a change to them costs no
// repaint: a bag that appears while the corner buttons are hidden leaves the top bar's key as it
// was.
std::string FramePainter::KeyOf(Part part, const GameState& state) const {
  const bool round = ShowsRoundIndicators(state);
  const bool corners = ShowsCornerButtons(state);
  const int screen = static_cast<int>(state.screen);
  switch (part) {
    case kTopBar:
      return Key(round && state.round.turbo, round && state.round.windy, round && state.round.lamp,
                 static_cast<int>(state.round.lampLook), state.decorations[0], state.decorations[1],
                 state.decorations[2], state.decorations[3], corners && state.round.bag,
                 corners && state.round.bell, corners && state.round.gift);
    case kHeading: return Key(screen);
    case kRoundInfo: return Key(screen, state.round.number, state.shotsLeft);
    case kTokens: return Key(screen, state.gameTokens, state.roundTokens);
    case kSky:
      // Hover is left out because PaintSky does not read it, so moving the pointer over a button
      // does not compose the sky again.
      return SkyKey(state) + Key(screen, static_cast<int>(state.overlay), state.popupPosition,
                                 state.popupMessage, state.shownScore, state.displaced, state.round.number);
    case kPump:
      return Key(state.screen == Screen::kBoard && state.phase == BoardPhase::kReady &&
                 state.overlay == Overlay::kNone);
    case kLettering:
      // Hover belongs here because it switches the displaced button between pictures 997 and 996.
      return Key(AnchorMarkerFor(state).pictureId, state.round.windy,
                 state.screen == Screen::kGameOver && state.displaced, state.hover);
    case kPartCount: break;
  }
  return {};
}

// The whole backdrop is copied first because the parts leave gaps, such as the rim around the
// board. The copy takes its length from the backdrop, so the frame must match its size and depth.
void FramePainter::Paint(const GameState& state, Bitmap& frame) {
  std::memcpy(frame.Bits(), Backdrop().Bits(), Backdrop().SizeBytes());
  for (int part = 0; part < kPartCount; ++part) {
    Layer& layer = layers_[static_cast<size_t>(part)];
    const Rect& area = kPartAreas[part];
    std::string key = KeyOf(static_cast<Part>(part), state);
    if (layer.key != key) {
      // The area goes back to the bare backdrop first, since PaintPart adds to what is there and
      // old text would show through the new.
      CopyArea(layer.picture, Backdrop(), area);
      PaintPart(static_cast<Part>(part), state, layer.picture);
      layer.key = std::move(key);
    }
    // Copies just the part's rectangle, so anything drawn beyond it stays in the layer and does
    // not reach the frame.
    CopyArea(frame, layer.picture, area);
  }
}

// Draws in coordinates of the whole frame, which is why each layer holds a picture of full size.
void FramePainter::PaintPart(Part part, const GameState& state, Bitmap& frame) {
  Canvas canvas(frame);
  const int mid = (kHeader.top + kHeader.bottom) / 2;
  const TextStyle label{2, false, true, 1};
  const TextStyle small{1, false, false, 1};
  const bool playing = state.screen == Screen::kRoundIntro || state.screen == Screen::kBoard;
  switch (part) {
    case kTopBar: DrawTopBarElements(state, canvas); return;
    case kHeading: {
      const char* line = state.screen == Screen::kStart      ? "blow up balloons, dodge the thorns"
                         : state.screen == Screen::kRoundEnd ? "round complete"
                         : state.screen == Screen::kGameOver ? "game over"
                                                             : "";
      DrawText(canvas, 70, mid + 8, line, Rgb(210, 230, 255), small);
      return;
    }
    case kRoundInfo:
      if (!playing) return;
      DrawText(canvas, 360, mid - 28, "ROUND " + std::to_string(state.round.number), kHeaderInk, label);
      // The intro shows all three balloons filled. On the board, one shot left fills the mark at x
      // 372 and outlines those at 398 and 424.
      for (int i = 0; i < 3; ++i) {
        if (state.screen == Screen::kRoundIntro || i < state.shotsLeft)
          DrawBalloon(canvas, 372 + i * 26, mid + 4, 8, 1 + i);
        else
          canvas.Fill(Outline(Ellipse(372 + i * 26, mid + 4, 8, 9), 1.5), Rgb(120, 150, 210));
      }
      return;
    case kTokens: {
      if (state.screen == Screen::kStart) return;
      // Game::EndRound adds the round's tokens to the game's without clearing them, so adding both
      // after the round would count them twice. With 200 banked and 50 won, the text reads 250
      // before and after the round ends.
      const std::string text =
          GroupedNumber(playing ? state.gameTokens + state.roundTokens : state.gameTokens);
      // Text longer than 6 characters, separators included, drops from scale 3 to 2. Both lines
      // are measured first so that they end at the same right edge.
      const TextStyle big{text.size() > 6 ? 2.0 : 3.0, true, true, 1};
      const int right = kFrameWidth - 16;
      DrawText(canvas, right - MeasureText("TOKENS", label).width, mid - 28, "TOKENS", Rgb(210, 230, 255),
               label);
      DrawText(canvas, right - MeasureText(text, big).width, mid - 4, text, kGold, big);
      return;
    }
    case kSky: PaintSky(state, frame); return;
    case kPump:
      DrawPump(canvas, kProbeSpots[static_cast<size_t>(kReadyLight)].region,
               state.screen == Screen::kBoard && state.phase == BoardPhase::kReady &&
                   state.overlay == Overlay::kNone);
      return;
    case kLettering: {
      const AnchorMarker marker = AnchorMarkerFor(state);
      if (marker.pictureId == 998 || marker.pictureId == 996)
        DrawGameButton(canvas, marker.found, marker.pictureId, "PLAY", art_);
      else
        DrawMarkerPlate(canvas, art_, marker, state.round.windy);
      if (state.screen == Screen::kGameOver && state.displaced)
        DrawGameButton(canvas, kDisplacedMarker, state.hover ? 996 : 997, "PLAY AGAIN", art_);
      return;
    }
    case kPartCount: return;
  }
}

// The start screen returns early with the empty sky. The other screens start from the round's sky
// and add their banner, panel or overlay on top.
void FramePainter::PaintSky(const GameState& state, Bitmap& frame) {
  Canvas canvas(frame);
  if (state.screen == Screen::kStart) {
    PutSprite(frame, EmptySky(), kBoard.left, kBoard.top);
    DrawStartCard(canvas);
    return;
  }
  PutSprite(frame, SkyOf(state), kBoard.left, kBoard.top);
  switch (state.screen) {
    case Screen::kRoundIntro: DrawRoundBanner(canvas, state.round.number, 3); return;
    case Screen::kRoundEnd:
    case Screen::kGameOver: {
      // Shading comes before the panel so that the sky is dimmed but the panel and the score field
      // keep their full colours.
      Shade(frame, kBoard, Rgb(16, 32, 80), 0.45);
      const bool over = state.screen == Screen::kGameOver;
      const Rect& field = over ? kFinalScoreField : kRoundScoreField;
      DrawEndPanel(canvas, over ? "GAME OVER" : "ROUND " + std::to_string(state.round.number) + " DONE!",
                   over ? "FINAL" : "WON", field, state.shownScore, field.bottom + 16);
      DrawScoreField(frame, field, state.shownScore);
      const Rect& button = over ? kPlayAgainButton : kNextRoundButton;
      // After a displaced game over the button is drawn by the lettering part below the board, so
      // the panel holds a hint in place of its own two buttons.
      if (!over || !state.displaced) {
        DrawWideButton(canvas, button, over ? "PLAY AGAIN" : "NEXT ROUND");
        DrawGhostButton(canvas, {button.left - 130, button.top, button.left - 22, button.bottom}, "SHARE");
      } else {
        DrawTextCentred(canvas, (kEndPanel.left + kEndPanel.right) / 2.0, button.top + 12,
                        "Fly again? Press the button below!", Rgb(210, 230, 255),
                        TextStyle{1, false, false, 1});
      }
      return;
    }
    case Screen::kBoard: break;
    case Screen::kStart: return;
  }
  // Just the board screen gets this far. The popup is drawn in the region that Game::HitTest uses
  // for it, so picture and click area agree.
  if (state.overlay == Overlay::kPopup)
    DrawPopup(canvas, kProbeSpots[static_cast<size_t>(state.popupPosition)].region, state.popupMessage);
  if (state.overlay == Overlay::kConfirm) DrawGiftConfirmation(canvas);
}

}  // namespace zephyrin
