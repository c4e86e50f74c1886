/*
 * Paints the game's panels straight onto a canvas, back to front, so the order of calls within a
 * function decides what covers what. Most of the framed ones share Panel for shadow, border and
 * face, then add text and buttons on top. Positions come from the layout's rectangles, whose right
 * and bottom edges are inclusive, hence the many + 1 terms in widths and centres. Nothing is kept
 * between calls, so each call paints its panel in full from its arguments.
 */
#include "sim/panel_art.h"

#include <cmath>
#include <string>

#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"
#include "sim/game_layout.h"
#include "sim/hud_art.h"
#include "sim/sky_art.h"

namespace zephyrin {
namespace {

constexpr Colour kPanelInk = Rgb(40, 52, 90);
constexpr TextStyle kTitle{2, true, true, 1};
constexpr TextStyle kBody{1, false, false, 1};

struct Message {
  std::string_view title;
  std::string_view first;
  std::string_view second;
};
// The array's length is fixed by kPopupMessageCount, so a new message needs that count raised as
// well. A count larger than the rows given here would leave blank messages at the end.
constexpr Message kMessages[kPopupMessageCount] = {
    {"A GUST OF WIND!", "The sky is restless today.", "Hold on to your balloons."},
    {"A FEATHER!", "A bird dropped a feather.", "It tickles the clouds."},
    {"DAILY STREAK", "You flew three days in a row.", "Come back tomorrow!"},
    {"SUNNY SPELL", "The clouds drift apart.", "Blue sky ahead."},
    {"NEW SKY SOON", "Sunset skies are coming.", "Keep on flying!"},
    {"BALLOON TIP", "Big balloons win more,", "but thorn balls bite."},
};

// Three layers make the frame: a shadow shifted 3 right and 4 down, the border at full size, and
// the face inset by 3 on each side, which leaves a border 3 pixels wide. The face's radius is 9,
// the outer 12 less the inset, so both curves stay parallel.
void Panel(Canvas& canvas, const Rect& r, Colour face, Colour border) {
  const double x = r.left, y = r.top, w = r.right - r.left + 1, h = r.bottom - r.top + 1;
  canvas.FillRoundedRect(x + 3, y + 4, w, h, 12, Solid(Rgb(20, 40, 80)));
  canvas.FillRoundedRect(x, y, w, h, 12, Solid(border));
  canvas.FillRoundedRect(x + 3, y + 3, w - 6, h - 6, 9,
                         VerticalGradient(y, Lighten(face, 0.25), y + h, face));
}

}  // namespace

std::string GroupedNumber(int64_t number) {
  std::string digits = std::to_string(number);
  // Works from the right, so an inserted space never shifts the places still to be visited:
  // 1234567 gets one at 4, then at 1. The check for a minus sign stops a space from following it,
  // so -123456 becomes "-123 456" and not "- 123 456".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0 && digits[static_cast<size_t>(i) - 1] != '-';
       i -= 3)
    digits.insert(static_cast<size_t>(i), " ");
  return digits;
}

void DrawPopup(Canvas& canvas, const Rect& button, int message) {
  const Rect panel = layout::PopupPanelFor(button);
  Panel(canvas, panel, Rgb(250, 242, 220), Rgb(240, 170, 60));
  // The second remainder brings negative numbers into range too: 7 picks message 1, and -1 gives
  // -1 + 6 = 5, the last one.
  const Message& m = kMessages[((message % kPopupMessageCount) + kPopupMessageCount) % kPopupMessageCount];
  DrawText(canvas, panel.left + 18, panel.top + 14, m.title, kPanelInk, kTitle);
  DrawText(canvas, panel.left + 18, panel.top + 42, m.first, kPanelInk, kBody);
  DrawText(canvas, panel.left + 18, panel.top + 56, m.second, kPanelInk, kBody);
  DrawSmallButton(canvas, button, "OK");
}

// Takes its places from fixed layout rectangles, unlike DrawPopup, which derives its panel from
// the button it is given. The gift reuses the picture of corner button 15 in a box of 21 x 22
// pixels.
void DrawGiftConfirmation(Canvas& canvas) {
  const Rect& p = layout::kConfirmPanel;
  Panel(canvas, p, Rgb(236, 246, 252), Rgb(70, 170, 190));
  DrawTextCentred(canvas, (p.left + p.right) / 2.0, p.top + 24, "OPEN THE GIFT?", kPanelInk, kTitle);
  DrawTextCentred(canvas, (p.left + p.right) / 2.0, p.top + 46, "A surprise of tokens waits inside.",
                  kPanelInk, kBody);
  // A big gift box between the text and the button.
  DrawCornerButton(canvas, 15,
                   {(p.left + p.right) / 2 - 10, p.top + 56, (p.left + p.right) / 2 + 10, p.top + 77});
  const Rect& c = layout::kConfirmClose;
  canvas.FillRoundedRect(c.left, c.top, c.right - c.left + 1, c.bottom - c.top + 1, 4,
                         Solid(Rgb(220, 90, 90)));
  DrawTextCentred(canvas, (c.left + c.right + 1) / 2.0, (c.top + c.bottom + 1) / 2.0, "x", Rgb(255, 255, 255),
                  kTitle);
  DrawWideButton(canvas, layout::kConfirmButton, "OPEN IT!");
}

void DrawEndPanel(Canvas& canvas, std::string_view title, std::string_view label, const Rect& field,
                  int64_t number, int numberTop) {
  const Rect& p = layout::kEndPanel;
  const double cx = (p.left + p.right + 1) / 2.0;
  // A bunch of balloons beside the panel.
  const struct {
    double x, y, r;
    int colour;
  } bunch[] = {{96, 250, 20, 0}, {134, 226, 24, 4}, {172, 256, 19, 2}, {120, 282, 17, 5}, {158, 300, 16, 1}};
  // The balloons go first so that the panel hides whatever part of them it overlaps. Their
  // coordinates are used as canvas positions, not as offsets from the panel.
  for (const auto& b : bunch) DrawBalloon(canvas, b.x, b.y, b.r, b.colour);
  Panel(canvas, p, Rgb(34, 66, 140), Rgb(255, 200, 80));
  DrawTextCentred(canvas, cx, p.top + 22, title, Rgb(255, 236, 150), TextStyle{3, true, true, 1});
  // The small score field: a dark display with its label on the left.
  const Colour display = Rgb(14, 22, 30);
  // Two nested boxes surround the inclusive field: the frame reaches 5 pixels beyond it at the
  // sides and 4 above and below, the dark display 3 and 2. The display stays empty here, so digits
  // inked into the field must come after this call.
  canvas.FillRoundedRect(field.left - 5, field.top - 4, field.right - field.left + 11,
                         field.bottom - field.top + 9, 4, Solid(Rgb(90, 110, 150)));
  canvas.FillRect(field.left - 3, field.top - 2, field.right - field.left + 7, field.bottom - field.top + 5,
                  display);
  // The label is measured first because it is placed by its right end, 14 pixels left of the
  // field; a longer label grows to the left.
  const TextSize labelSize = MeasureText(label, kBody);
  DrawText(canvas, field.left - 14 - labelSize.width, field.top + 4, label, Rgb(200, 220, 250), kBody);
  // The same number, large, for people.
  const std::string text = GroupedNumber(number);
  // The length counts the grouping spaces: "999 999" has 7 characters and keeps scale 5, while "1
  // 000 000" has 9 and drops to 4. The TOKENS line below follows CapHeight(big), so it moves up
  // with the smaller scale.
  const TextStyle big{text.size() > 7 ? 4.0 : 5.0, true, true, 1};
  DrawText(canvas, std::floor(cx - MeasureText(text, big).width / 2.0), numberTop, text, Rgb(255, 214, 90),
           big);
  DrawText(canvas, std::floor(cx - MeasureText("TOKENS", kBody).width / 2.0), numberTop + CapHeight(big) + 5,
           "TOKENS", Rgb(200, 220, 250), kBody);
}

// A button-shaped frame that does nothing, to balance the panel.
void DrawGhostButton(Canvas& canvas, const Rect& r, std::string_view caption) {
  // The half-pixel offsets run the outline through the centres of the rectangle's edge pixels. No
  // face is filled, so the panel behind shows inside the frame.
  canvas.Fill(Outline(RoundedBox(r.left + 0.5, r.top + 0.5, r.right - r.left, r.bottom - r.top, 9), 1.5),
              Rgb(150, 180, 230));
  DrawTextCentred(canvas, (r.left + r.right + 1) / 2.0, (r.top + r.bottom + 1) / 2.0, caption,
                  Rgb(170, 196, 240), TextStyle{1, true, false, 1});
}

void DrawRoundBanner(Canvas& canvas, int round, int rounds) {
  const Rect& b = layout::kBoard;
  const int mid = (b.top + b.bottom) / 2;
  // The band spans the board's width and 44 pixels either side of its middle, enough for both
  // lines, centred 12 above and 26 below. The round number is printed as passed, so callers count
  // from 1.
  canvas.Fill(Box(b.left, mid - 44, b.right - b.left + 1, 88), Rgb(28, 64, 138), Edge::kHard, 0.72);
  const double cx = (b.left + b.right + 1) / 2.0;
  DrawTextCentred(canvas, cx, mid - 12, "ROUND " + std::to_string(round), Rgb(255, 236, 150),
                  TextStyle{4, true, true, 1});
  DrawTextCentred(canvas, cx, mid + 26, "of " + std::to_string(rounds) + " - get ready to blow!",
                  Rgb(220, 236, 255), TextStyle{1, false, false, 1});
}

void DrawStartCard(Canvas& canvas) {
  const Rect& b = layout::kBoard;
  // Balloons floating up behind the card.
  const struct {
    double x, y, r;
    int colour;
  } balloons[] = {{80, 70, 22, 0},   {150, 40, 14, 4},  {470, 60, 26, 2},
                  {520, 150, 16, 3}, {110, 190, 18, 1}, {430, 200, 12, 5}};
  // These positions are offsets from the board's top-left corner, so the balloons move with the
  // board. They are drawn before the card, which covers any overlap.
  for (const auto& balloon : balloons)
    DrawBalloon(canvas, b.left + balloon.x, b.top + balloon.y, balloon.r, balloon.colour);
  const Rect card{b.left + 150, b.top + 60, b.right - 150, b.bottom - 50};
  Panel(canvas, card, Rgb(250, 246, 232), Rgb(120, 170, 230));
  const double cx = (card.left + card.right + 1) / 2.0;
  DrawTextCentred(canvas, cx, card.top + 22, "HOW TO PLAY", kPanelInk, kTitle);
  const char* lines[] = {"Press and hold on the sky", "to blow up a balloon.", "Let go before it touches",
                         "a thorn ball - bigger", "balloons win more tokens!"};
  // The limit of 5 must match the number of entries in lines. At 14 pixels a row, the last line is
  // centred at 48 + 4 * 14 = 104 below the card's top.
  for (int i = 0; i < 5; ++i) DrawTextCentred(canvas, cx, card.top + 48 + i * 14, lines[i], kPanelInk, kBody);
  DrawTextCentred(canvas, cx, card.bottom - 18, "Press PLAY below", Rgb(200, 90, 40), kBody);
}

}  // namespace zephyrin
