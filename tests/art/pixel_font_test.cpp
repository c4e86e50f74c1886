/*
 * Draws text on small canvases and checks the pixels against the measured size, against the same
 * text turned upwards and against the same text at double scale. The Draw helper paints text on a
 * plain background and sums up the pixels it changed, so a test can compare the box of the ink
 * with what MeasureText reports. Unsmoothed text may leave only the ink and paper colours.
 */
#include "resources/art/pixel_font.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

constexpr Colour kInk = Rgb(33, 33, 33);
constexpr Colour kPaper = Rgb(240, 240, 240);

// The starting box is inside out, so the first touched pixel sets all four sides; if nothing is
// drawn, right and bottom stay at -1.
struct Drawn {
  int ink = 0;      // pixels exactly the ink colour
  int blended = 0;  // pixels between ink and paper
  int left = 1000, top = 1000, right = -1, bottom = -1;  // box of everything touched
};

Drawn Draw(std::string_view text, const TextStyle& style) {
  Bitmap bitmap = Bitmap::Create(320, 40, 24);
  Canvas canvas(bitmap);
  canvas.Clear(kPaper);
  // The tests that use this helper rely on the start at (5, 3) when they work out the expected
  // box.
  DrawText(canvas, 5, 3, text, kInk, style);
  Drawn d;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 320; ++x) {
      const Colour c = canvas.Pixel(x, y);
      if (c == kPaper) continue;
      (c == kInk ? d.ink : d.blended) += 1;
      d.left = std::min(d.left, x);
      d.right = std::max(d.right, x);
      d.top = std::min(d.top, y);
      d.bottom = std::max(d.bottom, y);
    }
  }
  return d;
}

TEST(PixelFont, MeasuresProportionalTextThatScalesAndBolds) {
  EXPECT_EQ(MeasureText("").width, 0);
  EXPECT_LT(MeasureText("I").width, MeasureText("W").width);
  const TextSize plain = MeasureText("Games: 12");
  EXPECT_EQ(plain.height, 8);
  EXPECT_EQ(MeasureText("Games: 12", {2}).width, 2 * plain.width);
  EXPECT_EQ(MeasureText("Games: 12", {2}).height, 16);
  // Bold makes each of the two characters one pixel wider.
  EXPECT_EQ(MeasureText("AB", {1, true}).width, MeasureText("AB").width + 2);
  // One blank pixel separates neighbouring characters. "A B" has two such gaps and "AB" one, so
  // the difference is the space itself plus 1.
  EXPECT_EQ(MeasureText("A B").width, MeasureText("AB").width + MeasureText(" ").width + 1);
  // Unknown characters take the place of a question mark.
  EXPECT_EQ(MeasureText("\x01\xE9").width, MeasureText("??").width);
}

TEST(PixelFont, WholeScaleTextIsExactInkInsideItsMeasuredBox) {
  for (const TextStyle style : {TextStyle{1}, TextStyle{2}, TextStyle{3, true}}) {
    const Drawn d = Draw("Play Again, 42!", style);
    const TextSize size = MeasureText("Play Again, 42!", style);
    EXPECT_EQ(d.blended, 0) << style.scale;
    EXPECT_GT(d.ink, 0);
    EXPECT_EQ(d.left, 5);
    // right is the last touched column, not the one after it: a text 20 wide starting at 5 would
    // end at 24.
    EXPECT_EQ(d.right, 5 + size.width - 1);
    EXPECT_EQ(d.top, 3);
    EXPECT_EQ(d.bottom, 3 + size.height - 1);  // the comma's tail reaches the descender row
  }
  // A fractional scale with smoothing must give in-between colours. Its text may end short of the
  // measured width but must not pass it.
  const Drawn smooth = Draw("SHOW HINT", {1.4, true, true});
  EXPECT_GT(smooth.blended, 0);
  EXPECT_LE(smooth.right, 5 + MeasureText("SHOW HINT", {1.4, true, true}).width - 1);
}

TEST(PixelFont, UpwardTextIsTheTextTurnedAQuarterAnticlockwise) {
  const TextSize size = MeasureText("STATS");
  Bitmap across = Bitmap::Create(size.width, size.height, 24);
  // Width and height change places for the turned text. The pixel at (x, y) moves to column y and
  // row width - 1 - x, so the start of the word ends up at the bottom.
  Bitmap up = Bitmap::Create(size.height, size.width, 24);
  Canvas acrossCanvas(across);
  Canvas upCanvas(up);
  DrawText(acrossCanvas, 0, 0, "STATS", kInk);
  DrawTextUpwards(upCanvas, 0, 0, "STATS", kInk);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      ASSERT_EQ(upCanvas.Pixel(y, size.width - 1 - x), acrossCanvas.Pixel(x, y)) << x << "," << y;
}

TEST(PixelFont, TextOnADoubleScaleCanvasIsTheSameTextDoubled) {
  // Pixel text without smoothing: at canvas scale 2 every pixel of the scale-1 drawing becomes a
  // 2x2 block, whichever way the text is placed.
  using Draw = void (*)(Canvas&, const TextStyle&);
  // Inside this test Draw names the pointer type and hides the helper function. The lambdas
  // capture nothing, which is what lets them convert to it.
  const Draw draws[] = {
      [](Canvas& c, const TextStyle& s) { DrawText(c, 5, 3, "Games: 12", kInk, s); },
      [](Canvas& c, const TextStyle& s) { DrawTextCentred(c, 60.5, 13, "STATS", kInk, s); },
      [](Canvas& c, const TextStyle& s) { DrawTextUpwards(c, 100, 1, "Best", kInk, s); },
  };
  const TextStyle styles[] = {{1, false, false, 1}, {1, true, false, 1}, {2, false, false, 2}};
  for (const Draw draw : draws) {
    for (const TextStyle& style : styles) {
      Bitmap single = Bitmap::Create(130, 40, 24);
      Bitmap doubled = Bitmap::Create(260, 80, 24);
      Canvas one(single);
      Canvas two(doubled, {}, 2);
      one.Clear(kPaper);
      two.Clear(kPaper);
      draw(one, style);
      draw(two, style);
      int ink = 0;
      int wrong = 0;
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 260; ++x) {
          ink += two.Pixel(x, y) == kInk;
          // Whole-number division sends columns 2n and 2n + 1 to the same column n, and rows
          // likewise, so every pixel of a 2x2 block is compared with its one source pixel.
          wrong += two.Pixel(x, y) != one.Pixel(x / 2, y / 2);
        }
      }
      // Without this, two blank canvases would pass the comparison.
      EXPECT_GT(ink, 40) << "scale " << style.scale << " bold " << style.bold;
      EXPECT_EQ(wrong, 0) << "scale " << style.scale << " bold " << style.bold;
    }
  }
}

}  // namespace
}  // namespace zephyrin
