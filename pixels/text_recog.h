#pragma once
// TextRecog: reads the number shown in a fixed field of the game window.
//
// The field's ink colour is isolated, the digits are cut apart at blank columns, each digit is
// trimmed to its inked rows and identified by the PixelHash of its two-colour picture: the inked
// columns plus one blank column on each side, blue 0x12, green 0xC9, red 0x6C where inked and
// black elsewhere. No font knowledge beyond the table of those hashes.
#include <array>
#include <cstdint>

#include "pixels/screen_capture.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

// One field of digits: a rectangle relative to the anchor (right and bottom inclusive), the ink
// colour and its per-channel tolerance.
struct DigitLayout {
  Rect field;
  Colour ink = 0;
  int tolerance = 0;
};

inline constexpr Colour kScoreInk = Rgb(108, 201, 18);
// The tokens on the game-over screen, and on the round-end screen (eleven rows lower).
inline constexpr DigitLayout kGameOverLayout{{-79, -240, -20, -226}, kScoreInk, 60};
inline constexpr DigitLayout kRoundEndLayout{{-79, -229, -20, -215}, kScoreInk, 60};

// The two PixelHash values of each digit's picture, indexed by the digit.
inline constexpr std::array<std::array<uint32_t, 2>, 10> kGlyphHashTable{{
    {0x0952EEDC, 0x20F9E1AB},
    {0x494734AD, 0x0F0DA2C2},
    {0x8BD767F9, 0x3170A733},
    {0x3F41AC3F, 0x2FE4D3BF},
    {0x7FA4E805, 0x272DAD34},
    {0xD6D3E288, 0x285FC6AD},
    {0xA0192D0C, 0x8093E7D3},
    {0x568AED72, 0x3A84F7ED},
    {0x45790DE2, 0x5C9E7F3F},
    {0xB56FA774, 0x4AB7D5AF},
}};

class TextRecog {
 public:
  // Captures come from `capture` (crops of its window snapshot for the game window).
  explicit TextRecog(const ScreenCapture& capture) : capture_(capture) {}
  TextRecog(const TextRecog&) = delete;
  TextRecog& operator=(const TextRecog&) = delete;
  virtual ~TextRecog() = default;

  // The window and the anchor of the next reading.
  void Attach(WindowHandle window, int32_t anchorX, int32_t anchorY);

  // The number shown in the layout's field: its recognised digits in order, 0 when there are none.
  // Unrecognised glyphs are skipped (the digits either side join). A number too long for 32 bits
  // reads as INT32_MAX.
  int32_t ReadNumber(const DigitLayout& layout) const;

  // Column walks over an ink picture (a field's isolated capture of (W + 1) x (H + 1) pixels):
  // only columns 0 .. W - 1 and rows 0 .. H - 1 are looked at, and a pixel is inked when it
  // equals `ink` exactly.
  //
  // The blank column just before the first glyph that follows a blank column at or after
  // `start`; -1 when there is none. Ink met before any blank column is passed over.
  static int32_t FindGlyphStart(const Bitmap& inkPicture, Colour ink, int32_t start);
  // The first blank column at or after `from`; -1 when there is none.
  static int32_t FindGlyphEnd(const Bitmap& inkPicture, Colour ink, int32_t from);

  // The digit whose hash the glyph's isolated picture has, or -1 (also for a glyph without ink).
  static int32_t RecogniseGlyph(const Bitmap& glyph, const DigitLayout& layout);

 private:
  const ScreenCapture& capture_;
  WindowHandle window_ = kNoWindow;
  int32_t anchorX_ = 0;
  int32_t anchorY_ = 0;
};

}  // namespace zephyrin
