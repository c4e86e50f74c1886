// Any bytes as the 60 x 15 digit field around the anchor in the game window's snapshot, with the game's
// own digits drawn over them anywhere, on any display and in a window that may cut the field: the
// reading is a number of 0 or more, has no more digits than the field has glyphs, is 0 when no pixel of
// the field is ink, depends on nothing outside the field, and is the digits drawn when they stand apart
// on a field without other ink.
// Input: display depth, layout (game-over or round-end), the window's width and height, the colour
// around the field, the number of digits drawn and for each its value, column, row and the change of
// its ink's blue, green and red, then the field's pixels (blue, green, red, rows from the top; black
// once the input is used up).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "fuzz/support/sim_screen.h"
#include "pixels/bitmap_region.h"
#include "pixels/screen_capture.h"
#include "pixels/text_recog.h"
#include "sim/digit_glyphs.h"

namespace zephyrin {
namespace {

// Where the game sits in its window: both fields lie inside a window of 81 x 46 pixels or more.
constexpr Point kAnchor{100, 260};

struct Mark {
  int digit;
  int32_t column;
  int32_t row;
  RgbQuad ink;
};

Rect FieldOf(const DigitLayout& layout) {
  return {kAnchor.x + layout.field.left, kAnchor.y + layout.field.top, kAnchor.x + layout.field.right,
          kAnchor.y + layout.field.bottom};
}

void Draw(Bitmap& field, const Mark& mark) {
  const DigitGlyph& glyph = DigitGlyphs()[static_cast<size_t>(mark.digit)];
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int32_t fx = mark.column + x;
      const int32_t fy = mark.row + y;
      if (!glyph.Inked(x, y) || fx < 0 || fy < 0 || fx >= field.Width() || fy >= field.Height()) continue;
      uint8_t* pixel = field.TopRow(fy) + 3 * static_cast<size_t>(fx);
      pixel[0] = mark.ink.blue;
      pixel[1] = mark.ink.green;
      pixel[2] = mark.ink.red;
    }
  }
}

// The window's picture: `outside` everywhere but the field.
Bitmap WindowPicture(int32_t width, int32_t height, RgbQuad outside, const Rect& where, const Bitmap& field) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const bool inField = x >= where.left && x <= where.right && y >= where.top && y <= where.bottom;
      const RgbQuad pixel = inField ? PixelOf(field, x - where.left, y - where.top) : outside;
      uint8_t* to = picture.TopRow(y) + 3 * static_cast<size_t>(x);
      to[0] = pixel.blue;
      to[1] = pixel.green;
      to[2] = pixel.red;
    }
  }
  return picture;
}

// Shows the picture in the game window and reads it; `seen` gets the field as the snapshot holds it.
int32_t Read(SimScreen& screen, Bitmap picture, const DigitLayout& layout, Bitmap* seen = nullptr) {
  screen.sim.windows.SetPicture(screen.game, std::move(picture));
  ScreenCapture capture(screen.sim.windows, screen.sim.resources);
  capture.SnapshotWindow(screen.game);
  if (seen) *seen = CropBitmap(capture.WindowSnapshot(), FieldOf(layout));
  TextRecog reader(capture);
  reader.Attach(screen.game, kAnchor.x, kAnchor.y);
  return reader.ReadNumber(layout);
}

bool IsInk(const Bitmap& field, int32_t x, int32_t y, const DigitLayout& layout) {
  return Near(PixelOf(field, x, y), QuadOf(layout.ink), layout.tolerance);
}

// The number of glyphs the reader can meet: inked columns, among those it scans, that follow a blank
// one. -1 when no pixel of the field is ink at all.
int GlyphsIn(const Bitmap& field, const DigitLayout& layout) {
  int glyphs = 0;
  bool anyInk = false;
  bool blankBefore = false;
  for (int32_t x = 0; x < field.Width(); ++x) {
    bool inked = false;
    for (int32_t y = 0; y < field.Height(); ++y) {
      const bool ink = IsInk(field, x, y, layout);
      anyInk |= ink;
      inked |= ink && y + 1 < field.Height();
    }
    if (x + 1 == field.Width()) break;  // the last column and row are not scanned
    if (inked && blankBefore) ++glyphs;
    blankBefore = !inked;
  }
  return anyInk ? glyphs : -1;
}

// The number that digits standing apart on a field without other ink read as; -1 unless they do: in
// column order, a blank column before the first and after each, all rows scanned, ink within the
// tolerance.
int64_t NumberDrawn(std::vector<Mark> marks, const Bitmap& field, const DigitLayout& layout) {
  for (int32_t y = 0; y < field.Height(); ++y) {
    for (int32_t x = 0; x < field.Width(); ++x) {
      if (IsInk(field, x, y, layout)) return -1;
    }
  }
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.column < b.column; });
  int64_t number = 0;
  int32_t free = 1;  // the first column a glyph may start in
  for (const Mark& mark : marks) {
    const DigitGlyph& glyph = DigitGlyphs()[static_cast<size_t>(mark.digit)];
    if (mark.column < free || mark.row < 0 || mark.row + glyph.height > field.Height() - 1) return -1;
    if (!Near(mark.ink, QuadOf(layout.ink), layout.tolerance)) return -1;
    free = mark.column + glyph.width + 1;
    if (free > field.Width() - 1) return -1;  // no blank scanned column after it
    number = std::min<int64_t>(number * 10 + mark.digit, std::numeric_limits<int32_t>::max());
  }
  return number;
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  SimScreen& screen = SimScreenOf(in.Byte());
  const DigitLayout& layout = in.Flag() ? kRoundEndLayout : kGameOverLayout;
  const int32_t width = in.Range(0, 255);
  const int32_t height = in.Range(0, 400);
  const uint8_t blue = in.Byte();
  const uint8_t green = in.Byte();
  const RgbQuad outside{blue, green, in.Byte(), 0};
  std::vector<Mark> marks(in.Byte() % 12);
  for (Mark& mark : marks) {
    mark.digit = in.Byte() % 10;
    mark.column = in.Range(-3, 59);
    mark.row = in.Range(-3, 14);
    const auto shifted = [&in](uint8_t channel) {
      return static_cast<uint8_t>(std::clamp(channel + static_cast<int8_t>(in.Byte()) / 2, 0, 255));
    };
    const uint8_t inkBlue = shifted(BlueOf(layout.ink));
    const uint8_t inkGreen = shifted(GreenOf(layout.ink));
    mark.ink = {inkBlue, inkGreen, shifted(RedOf(layout.ink)), 0};
  }
  const Rect where = FieldOf(layout);
  Bitmap field = Bitmap::Create(where.right - where.left + 1, where.bottom - where.top + 1, 24);
  for (int32_t y = 0; y < field.Height(); ++y) {
    for (int32_t x = 0; x < 3 * field.Width(); ++x) field.TopRow(y)[x] = in.Byte();
  }
  const int64_t drawn = NumberDrawn(marks, field, layout);
  for (const Mark& mark : marks) Draw(field, mark);
  screen.sim.windows.Move(screen.game, {0, 0, width, height});

  Bitmap seen;
  const int32_t number = Read(screen, WindowPicture(width, height, outside, where, field), layout, &seen);
  FUZZ_CHECK(number >= 0);
  // Each glyph adds one digit at the most; no ink, no digit.
  const int glyphs = GlyphsIn(seen, layout);
  int64_t limit = 1;
  for (int i = 0; i < glyphs && limit <= std::numeric_limits<int32_t>::max(); ++i) limit *= 10;
  FUZZ_CHECK(number < limit);
  // Digits standing apart are read whole where the window shows all of the field in true colour.
  const bool wholeField = width > where.right && height > where.bottom && !screen.IsPaletted();
  if (drawn >= 0 && wholeField) FUZZ_CHECK(number == drawn);

  // Only the field is read.
  const RgbQuad other{static_cast<uint8_t>(~outside.blue), static_cast<uint8_t>(outside.green + 101),
                      outside.red, 0};
  FUZZ_CHECK(Read(screen, WindowPicture(width, height, other, where, field), layout) == number);
  return 0;
}
