/*
 * Draws one command button face, caption included, for a resource id and dpi. DrawButtonFace finds
 * the id in a table that yields caption, look and slot, then DrawFace paints in layers on a new
 * bitmap: skin, edge, body gradient, relief, caption shadow, caption. The order matters because
 * each layer covers or blends with what is already there.
 */
#include "resources/art/button_faces.h"

#include "resources/art/canvas.h"
#include "resources/art/chrome_palette.h"
#include "resources/art/colour_math.h"
#include "resources/art/dpi_sheet.h"
#include "resources/art/pixel_font.h"
#include "resources/art/resource_ids.h"
#include "resources/art/skin.h"

namespace zephyrin {
namespace {

// The order is fixed: these values index FaceSet::ids and bound the loop in DrawButtonFace.
enum Look { kNormal, kHover, kPressed, kDisabled };

struct FaceSet {
  const char* caption;
  const int* ids;  // normal, hover, pressed, disabled
  ButtonSlot slot;
};

// STOP shares a slot with AUTOPLAY and EXPAND with COLLAPSE, so both faces of such a pair get the
// same piece of skin behind their corners.
const FaceSet kFaceSets[] = {
    {"AUTOPLAY", resource::kAutoPlayFaces, kAutoPlaySlot}, {"STOP", resource::kStopFaces, kAutoPlaySlot},
    {"SHOW HINT", resource::kShowHintFaces, kShowHintSlot}, {"PLAY HINT", resource::kPlayHintFaces, kPlayHintSlot},
    {"COLLAPSE", resource::kCollapseFaces, kCollapseSlot},  {"EXPAND", resource::kExpandFaces, kCollapseSlot},
};

struct LookColours {
  Colour top;
  Colour bottom;
  Colour edge;
  Colour caption;
  Colour captionShadow;
};

LookColours ColoursFor(Look look) {
  using namespace chrome;
  switch (look) {
    case kHover:
      return {Lighten(kGreenTop, 0.22), Lighten(kGreenBottom, 0.18), kGreenEdge, Rgb(255, 255, 255),
              Darken(kGreenBottom, 0.45)};
    // The gradient is turned over, darkened bottom green above darkened top green: Rgb(27, 102,
    // 45) down to Rgb(75, 154, 84).
    case kPressed:
      return {Darken(kGreenBottom, 0.25), Darken(kGreenTop, 0.22), Darken(kGreenEdge, 0.2), Rgb(226, 240, 228),
              Darken(kGreenBottom, 0.6)};
    // Here the shadow is lighter than the caption, which makes the text look engraved.
    case kDisabled:
      return {Rgb(148, 154, 162), Rgb(108, 114, 122), Rgb(58, 62, 70), Rgb(84, 88, 96), Rgb(172, 176, 184)};
    case kNormal:
      break;
  }
  return {kGreenTop, kGreenBottom, kGreenEdge, Rgb(255, 255, 255), Darken(kGreenBottom, 0.5)};
}

Bitmap DrawFace(const char* caption, Look look, ButtonSlot slot, int32_t dpi) {
  dpi = UsableDpi(dpi);
  Bitmap face = SheetAtDpi(kButtonFaceWidth, kButtonFaceHeight, dpi);
  const double scale = CanvasScaleFor(dpi);
  // The skin as it lies under the button, which the window places at the slot scaled.
  Canvas skin(face, {DpiScaled(slot.x, dpi), DpiScaled(slot.y, dpi)}, scale);
  // Must come first: the smoothed corners drawn later blend with the pixels they find.
  PaintSkin(skin);
  Canvas canvas(face, {}, scale);
  const LookColours c = ColoursFor(look);
  // The logical size that covers the face's device pixels exactly.
  const double w = face.Width() / scale, h = face.Height() / scale, r = 4;

  canvas.FillRoundedRect(0, 0, w, h, r, Solid(c.edge));
  canvas.FillRoundedRect(1, 1, w - 2, h - 2, r - 1, VerticalGradient(1, c.top, h - 1, c.bottom));
  if (look == kPressed) {
    // Sunken: a shadow along the inside of the top and left edges.
    canvas.Fill(Subtract(RoundedBox(1, 1, w - 2, h - 2, r - 1), RoundedBox(3, 3, w - 3, h - 3, r - 1)),
                Darken(c.top, 0.45));
    // The subtracted box starts at (2, 2) and reaches past the right and bottom edges, so just a
    // one-pixel band at the top and left remains, darkening the outer half of the two-pixel band
    // above.
    canvas.Fill(Subtract(RoundedBox(1, 1, w - 2, h - 2, r - 1), RoundedBox(2, 2, w - 2, h - 2, r - 1)),
                Darken(c.top, 0.6));
  } else {
    // Raised: a highlight under the top edge and a gloss over the upper half.
    canvas.Fill(Subtract(RoundedBox(1, 1, w - 2, h - 2, r - 1), RoundedBox(1, 2, w - 2, h - 3, r - 1)),
                Lighten(c.top, 0.45));
    canvas.Fill(RoundedBox(3, 2, w - 6, h / 2 - 2, r - 2), Rgb(255, 255, 255), Edge::kSmooth,
                look == kDisabled ? 0.10 : 0.16);
    canvas.Fill(Subtract(RoundedBox(1, 1, w - 2, h - 2, r - 1), RoundedBox(1, 1, w - 2, h - 3, r - 1)),
                Darken(c.bottom, 0.25));
  }

  const TextStyle style{1.4, true, true, 1};
  // A pressed caption moves one logical pixel right and down, at 96 dpi from centre (52.5, 15) to
  // (53.5, 16).
  const double shift = look == kPressed ? 1 : 0;
  const double cx = w / 2 + shift;
  const double cy = h / 2 + shift;
  DrawTextCentred(canvas, cx + 1, cy + 1, caption, c.captionShadow, style);
  DrawTextCentred(canvas, cx, cy, caption, c.caption, style);
  return face;
}

}  // namespace

Bitmap DrawButtonFace(int id, int32_t dpi) {
  for (const FaceSet& set : kFaceSets)
    for (int look = kNormal; look <= kDisabled; ++look)
      if (set.ids[look] == id) return DrawFace(set.caption, static_cast<Look>(look), set.slot, dpi);
  return {};
}

}  // namespace zephyrin
