/*
 * Paints the sky's objects and the balloons from plain shapes, each worked out from a centre, a
 * radius and a small integer. DrawSkyObject turns a board position into canvas coordinates, lays a
 * faint disc under whatever is not dark, then hands over to the painter for its kind. DrawBalloon
 * and DrawBurst take canvas coordinates directly and share one palette, so the same colour index
 * gives a balloon and its burst the same tone. Later shapes cover earlier ones, so the order of
 * calls inside a painter matters. Nothing is remembered between calls.
 */
#include "sim/sky_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "resources/art/colour_math.h"
#include "resources/art/pixel_font.h"

namespace zephyrin {
namespace {

constexpr double kPi = std::numbers::pi;
// All three channels lie under the limit of 40 that the header reserves for thorn balls, so the
// other painters must not use this colour.
constexpr Colour kInk = Rgb(22, 18, 30);  // near-black: the dark edge of thorn balls

constexpr Colour kBalloonColours[kBalloonColourCount] = {
    Rgb(232, 58, 72), Rgb(246, 108, 178), Rgb(150, 92, 214),
    Rgb(72, 186, 96), Rgb(64, 136, 232),  Rgb(32, 186, 188),
};

// The angle is in radians. Since y grows downwards, a growing angle turns clockwise on the screen.
PointF Polar(double cx, double cy, double radius, double angle) {
  return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

// The spikes go down first with their bases one pixel inside the body, so the disc painted over
// them hides the joins. The tips lie exactly at `radius`, the same radius that the clearance
// calculations subtract.
void DrawThornBall(Canvas& canvas, double cx, double cy, double radius, int variant) {
  const double body = radius * 0.62;
  // Variants 0 to 3 give 10, 11, 12 and 10 spikes.
  const int spikes = 10 + variant % 3;
  const double turn = variant * 0.37;
  for (int i = 0; i < spikes; ++i) {
    const double a = turn + 2 * kPi * i / spikes;
    // Half the spacing between spikes, cut to 55% so that gaps remain. With 10 spikes they stand
    // 36 degrees apart and each base spans about 19.8 degrees.
    const double half = kPi / spikes * 0.55;
    canvas.Fill(Polygon({Polar(cx, cy, body - 1, a - half), Polar(cx, cy, radius, a),
                         Polar(cx, cy, body - 1, a + half)}),
                kInk);
  }
  // The index is `variant % 4`, so the variant must not be negative.
  const Colour bodies[4] = {Rgb(96, 54, 118), Rgb(118, 62, 70), Rgb(66, 78, 120), Rgb(88, 94, 60)};
  const Colour tone = bodies[variant % 4];
  canvas.Fill(Circle(cx, cy, body),
              RadialGradient({cx - body * 0.35, cy - body * 0.4}, body * 1.3, Lighten(tone, 0.35), tone));
  canvas.DrawRing(cx, cy, body - 0.8, 1.8, kInk);
  // A grumpy face: eyes with pupils and brows.
  const double eye = std::max(2.0, body * 0.24);
  for (const double side : {-1.0, 1.0}) {
    const double ex = cx + side * body * 0.36;
    const double ey = cy - body * 0.08;
    canvas.FillCircle(ex, ey, eye, Rgb(246, 244, 236));
    canvas.FillCircle(ex + side * -0.4, ey + 0.5, eye * 0.55, kInk);
    // Each brow is 1.7 eye radii up at its outer end and 1.1 at its inner end, so both slope down
    // towards the middle and make the scowl.
    canvas.DrawLine({ex - eye * 1.2, ey - eye * (side < 0 ? 1.7 : 1.1)},
                    {ex + eye * 1.2, ey - eye * (side < 0 ? 1.1 : 1.7)}, 1.4, kInk);
  }
  canvas.DrawLine({cx - body * 0.3, cy + body * 0.45}, {cx + body * 0.3, cy + body * 0.45}, 1.4, kInk);
}

// Odd variants face left with lowered wings, even ones face right with raised wings. The wings
// come before the body, which covers their roots.
void DrawBird(Canvas& canvas, double cx, double cy, double radius, int variant) {
  const double flap = variant % 2 ? -0.35 : 0.25;
  const Colour wing = Rgb(214, 220, 232);
  const Colour edge = Rgb(118, 128, 154);
  for (const double side : {-1.0, 1.0}) {
    const PointF root{cx + side * radius * 0.15, cy};
    // A flap of 0.25 puts the tip 0.55 radius above the centre, and -0.35 puts it 0.31 above. The
    // higher tip is about 0.99 radius from the centre, so the wings stay inside the object's
    // circle.
    const PointF tip{cx + side * radius * 0.82, cy - radius * (0.45 + flap * 0.4)};
    const PointF mid{cx + side * radius * 0.55, cy - radius * (0.05 + flap * 0.5)};
    canvas.Fill(Polygon({root, mid, tip, {mid.x, mid.y + radius * 0.25}}), wing);
    canvas.DrawLine(root, mid, 1.2, edge);
    canvas.DrawLine(mid, tip, 1.2, edge);
  }
  canvas.FillEllipse(cx, cy + radius * 0.1, radius * 0.45, radius * 0.28, Rgb(250, 251, 253));
  canvas.Fill(Outline(Ellipse(cx, cy + radius * 0.1, radius * 0.45, radius * 0.28), 1.2), edge);
  const double head = cx + (variant % 2 ? -1 : 1) * radius * 0.42;
  canvas.FillCircle(head, cy - radius * 0.02, radius * 0.2, Rgb(250, 251, 253));
  canvas.Fill(Outline(Circle(head, cy - radius * 0.02, radius * 0.2), 1.0), edge);
  const double dir = variant % 2 ? -1 : 1;
  canvas.Fill(Polygon({{head + dir * radius * 0.16, cy - radius * 0.1},
                       {head + dir * radius * 0.42, cy + radius * 0.02},
                       {head + dir * radius * 0.16, cy + radius * 0.08}}),
              Rgb(248, 168, 60));
  // The blue channel of 120 keeps the eye out of the near-black range kept for thorn balls.
  canvas.FillCircle(head + dir * radius * 0.06, cy - radius * 0.07, 1.3, Rgb(52, 66, 120));
}

// Four triangles meet where the sticks cross, and opposite ones share a colour. The sticks follow
// the triangles so that the fills don't cover them.
void DrawKite(Canvas& canvas, double cx, double cy, double radius, int variant) {
  const Colour colours[4][2] = {{Rgb(236, 80, 74), Rgb(252, 206, 80)},
                                {Rgb(74, 150, 236), Rgb(250, 250, 250)},
                                {Rgb(120, 200, 90), Rgb(250, 140, 200)},
                                {Rgb(250, 150, 60), Rgb(130, 110, 230)}};
  const Colour a = colours[variant % 4][0];
  const Colour b = colours[variant % 4][1];
  const PointF top{cx, cy - radius}, right{cx + radius * 0.62, cy - radius * 0.2};
  const PointF bottom{cx, cy + radius * 0.75}, left{cx - radius * 0.62, cy - radius * 0.2};
  const PointF centre{cx, cy - radius * 0.2};
  canvas.Fill(Polygon({top, right, centre}), a);
  canvas.Fill(Polygon({top, left, centre}), b);
  canvas.Fill(Polygon({bottom, right, centre}), b);
  canvas.Fill(Polygon({bottom, left, centre}), a);
  const Colour stick = Rgb(150, 112, 72);
  canvas.DrawLine(top, bottom, 1.2, stick);
  canvas.DrawLine(left, right, 1.2, stick);
  // The tail curls down to the bottom edge of the kite's square, with two bows.
  PointF last = bottom;
  for (int i = 1; i <= 6; ++i) {
    // The variant shifts the phase of the curl. Six steps of 0.04 radius below the bottom corner
    // at 0.75 end the tail 0.99 radius under the centre.
    const PointF next{cx + std::sin(i * 1.3 + variant) * radius * 0.18, bottom.y + i * radius * 0.04};
    canvas.DrawLine(last, next, 1.0, Rgb(120, 120, 132));
    last = next;
  }
  canvas.FillEllipse(cx - 2, bottom.y + radius * 0.1, 2.4, 1.5, a);
  canvas.FillEllipse(cx + 2, bottom.y + radius * 0.2, 2.4, 1.5, b);
}

void DrawPlane(Canvas& canvas, double cx, double cy, double size, int variant) {
  // At full size the tail corner would be about 1.06 sizes from the centre, outside the circle
  // used for spacing; the factor brings it to about 0.97.
  const double radius = size * 0.92;  // its tail reaches a little wider than its nose
  const double dir = variant % 2 ? -1 : 1;
  const PointF nose{cx + dir * radius, cy - radius * 0.15};
  const PointF tail{cx - dir * radius, cy - radius * 0.35};
  const PointF keel{cx - dir * radius * 0.7, cy + radius * 0.35};
  const PointF fold{cx - dir * radius * 0.55, cy + radius * 0.02};
  const Colour edge = Rgb(138, 150, 178);
  // The two facets share the edge from nose to fold, and the darker lower one makes the paper look
  // folded.
  canvas.Fill(Polygon({nose, tail, fold}), Rgb(252, 252, 254));
  canvas.Fill(Polygon({nose, fold, keel}), Rgb(206, 214, 232));
  canvas.DrawLine(nose, tail, 1.0, edge);
  canvas.DrawLine(tail, fold, 1.0, edge);
  canvas.DrawLine(fold, nose, 1.0, edge);
  canvas.DrawLine(nose, keel, 1.0, edge);
  canvas.DrawLine(keel, fold, 1.0, edge);
}

}  // namespace

void DrawSkyObject(Canvas& canvas, const BoardObject& object, Point board) {
  const double cx = board.x + object.centre.x + 0.5;
  const double cy = board.y + object.centre.y + 0.5;
  // Harmless things trail a faint puff of air, wide enough for any 14-pixel grid to touch.
  if (!object.Dark())
    canvas.Fill(Circle(cx, cy, std::max(11.0, object.radius * 0.8)), Rgb(255, 255, 255), Edge::kSmooth, 0.22);
  // There is no default case, so a kind added to Thing gets no picture until it has a case here.
  switch (object.thing) {
    case Thing::kThornBall: DrawThornBall(canvas, cx, cy, object.radius, object.variant); break;
    case Thing::kBird: DrawBird(canvas, cx, cy, object.radius, object.variant); break;
    case Thing::kKite: DrawKite(canvas, cx, cy, object.radius, object.variant); break;
    case Thing::kPlane: DrawPlane(canvas, cx, cy, object.radius, object.variant); break;
  }
}

// The string and knot are painted before the envelope. The knot's upper point reaches one pixel
// inside it, which leaves no gap between them.
void DrawBalloon(Canvas& canvas, double cx, double cy, double radius, int colour) {
  // In C++ the remainder of a negative number is negative, so adding the count brings it back into
  // range: -1 becomes 5, and 7 becomes 1.
  const Colour tone =
      kBalloonColours[((colour % kBalloonColourCount) + kBalloonColourCount) % kBalloonColourCount];
  const double ry = radius * 1.14;
  // The string first, swaying below the knot.
  PointF last{cx, cy + ry + 2};
  // A radius of 20 gives a string of 32 pixels, drawn as eight pieces each 4 pixels lower than the
  // last.
  const double length = 14 + radius * 0.9;
  for (int i = 1; i <= 8; ++i) {
    const PointF next{cx + std::sin(i * 0.9) * 2.5, cy + ry + 2 + length * i / 8};
    canvas.DrawLine(last, next, 1.0, Rgb(128, 126, 136));
    last = next;
  }
  canvas.Fill(Polygon({{cx, cy + ry - 1}, {cx - 3, cy + ry + 4}, {cx + 3, cy + ry + 4}}), Darken(tone, 0.2));
  canvas.Fill(Ellipse(cx, cy, radius, ry), RadialGradient({cx - radius * 0.35, cy - ry * 0.4}, radius * 1.6,
                                                          Lighten(tone, 0.45), Darken(tone, 0.18)));
  // The lower limits keep the gloss visible on a small balloon: at radius 5 its half-width would
  // be 0.8 and is raised to 1.
  canvas.FillEllipse(cx - radius * 0.38, cy - ry * 0.42, std::max(1.0, radius * 0.16),
                     std::max(1.5, ry * 0.24), Lighten(tone, 0.75));
}

void DrawBurst(Canvas& canvas, double cx, double cy, double radius, int colour, double progress) {
  const Colour tone =
      kBalloonColours[((colour % kBalloonColourCount) + kBalloonColourCount) % kBalloonColourCount];
  // The shreds fly from 0.6 radius at progress 0, through 1.05 at 0.5, to 1.5 at 1.
  const double reach = radius * (0.6 + progress * 0.9);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9 + 0.3;
    const PointF p = Polar(cx, cy, reach, a);
    // Shreds shrink as they fly but stop at 1.5 pixels, so they are still painted at progress 1.
    // The caller ends the burst by no longer drawing it.
    const double s = std::max(1.5, radius * 0.18 * (1 - progress));
    canvas.Fill(Polygon({Polar(p.x, p.y, s, a), Polar(p.x, p.y, s * 0.7, a + 2.2),
                         Polar(p.x, p.y, s * 0.7, a - 2.2)}),
                Mix(tone, Rgb(255, 255, 255), progress * 0.6));
  }
  // The word goes on top of the shreds and disappears for the last 30% of the burst.
  if (progress < 0.7) {
    const TextStyle style{2, true, true, 1};
    DrawTextCentred(canvas, cx, cy, "POP!", Rgb(250, 250, 252), style);
  }
}

}  // namespace zephyrin
