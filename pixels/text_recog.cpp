#include "pixels/text_recog.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "pixels/bitmap_hash.h"
#include "pixels/colour_isolation.h"
#include "pixels/colour_search.h"

namespace zephyrin {
namespace {

// The ink picture is one column and one row larger than the part the walks look at.
int32_t ScannedColumns(const Bitmap& inkPicture) { return inkPicture.Width() - 1; }
int32_t ScannedRows(const Bitmap& inkPicture) { return inkPicture.Height() - 1; }

bool IsBlankColumn(const Bitmap& inkPicture, Colour ink, int32_t x) {
  return !FindColour(inkPicture, ink, Rect{x, 0, x + 1, ScannedRows(inkPicture)}, false, 0);
}

int32_t AppendDigit(int32_t number, int32_t digit) {
  const int64_t next = int64_t{number} * 10 + digit;
  return next > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                    : static_cast<int32_t>(next);
}

}  // namespace

void TextRecog::Attach(WindowHandle window, int32_t anchorX, int32_t anchorY) {
  window_ = window;
  anchorX_ = anchorX;
  anchorY_ = anchorY;
}

int32_t TextRecog::ReadNumber(const DigitLayout& layout) const {
  const Rect field{anchorX_ + layout.field.left, anchorY_ + layout.field.top, anchorX_ + layout.field.right,
                   anchorY_ + layout.field.bottom};
  const int32_t rows = field.bottom - field.top;
  Bitmap inkPicture;
  IsolateColour(capture_.CaptureRect(window_, field), layout.ink, Rgb(0, 0, 0), layout.tolerance, inkPicture);

  int32_t number = 0;
  int32_t start = 0;
  while (true) {
    const int32_t first = FindGlyphStart(inkPicture, layout.ink, start);
    if (first < 0) break;
    const int32_t last = FindGlyphEnd(inkPicture, layout.ink, first + 1);
    // A glyph that runs into the last scanned column has no blank column after it: no capture of
    // it can be made, and the reading ends.
    if (last < 0) break;
    const Rect columns{first, 0, last, rows};
    const std::optional<Point> top = FindColour(inkPicture, layout.ink, columns, false, 0);
    const std::optional<Point> bottom = FindColour(inkPicture, layout.ink, columns, true, 0);
    if (top && bottom) {
      const Bitmap glyph = capture_.CaptureRect(
          window_, Rect{field.left + first, field.top + top->y, field.left + last, field.top + bottom->y});
      const int32_t digit = RecogniseGlyph(glyph, layout);
      if (digit >= 0) number = AppendDigit(number, digit);
    }
    start = last;
  }
  return number;
}

int32_t TextRecog::FindGlyphStart(const Bitmap& inkPicture, Colour ink, int32_t start) {
  bool blankSeen = false;
  for (int32_t x = start; x < ScannedColumns(inkPicture); ++x) {
    if (IsBlankColumn(inkPicture, ink, x)) {
      blankSeen = true;
    } else if (blankSeen) {
      return x - 1;
    }
  }
  return -1;
}

int32_t TextRecog::FindGlyphEnd(const Bitmap& inkPicture, Colour ink, int32_t from) {
  for (int32_t x = from; x < ScannedColumns(inkPicture); ++x) {
    if (IsBlankColumn(inkPicture, ink, x)) return x;
  }
  return -1;
}

int32_t TextRecog::RecogniseGlyph(const Bitmap& glyph, const DigitLayout& layout) {
  Bitmap picture;
  if (!IsolateColour(glyph, layout.ink, Rgb(0, 0, 0), layout.tolerance, picture)) return -1;
  const uint32_t hash = HashBitmap(picture);
  for (int32_t digit = 0; digit < static_cast<int32_t>(kGlyphHashTable.size()); ++digit) {
    for (const uint32_t value : kGlyphHashTable[static_cast<size_t>(digit)]) {
      if (value == hash) return digit;
    }
  }
  return -1;
}

}  // namespace zephyrin
