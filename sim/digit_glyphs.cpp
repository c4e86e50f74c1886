/*
 * Makes the ten digit pictures of the game so that each one's pixel hash meets a prescribed value.
 * A drawn shape is the start; extra pixels are then inked whose combined effect on the hash, by
 * XOR, equals the difference between the shape's hash and the wanted one. SolveGlyph joins the
 * steps: FreePixels lists the blank pixels with their cost and effect, and CheapestInking searches
 * for a cheap set of them. The pixel layout in IsolatedGlyphHash and the offsets in InkEffect must
 * agree, or the computed effects would not match the real hash.
 */
#include "sim/digit_glyphs.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

#include "pixels/pixel_hash.h"
#include "sim/game_random.h"
#include "sim/hash_effects.h"
#include "sim/xor_basis.h"

namespace zephyrin {
namespace {

constexpr int kShapeWidth = 6;
constexpr int kShapeHeight = 14;

// Fourteen rows of six columns per digit, '#' inked.
// clang-format off
constexpr std::string_view kShapes[10][kShapeHeight] = {
    {".####.",
     "##..##",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "##..##",
     ".####."},
    {"..##..",
     ".###..",
     "#..#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "...#..",
     "######"},
    {".####.",
     "#....#",
     ".....#",
     ".....#",
     ".....#",
     "....#.",
     "...#..",
     "..#...",
     ".#....",
     "#.....",
     "#.....",
     "#.....",
     "#.....",
     "######"},
    {".####.",
     "#....#",
     ".....#",
     ".....#",
     ".....#",
     "....#.",
     "..###.",
     "....#.",
     ".....#",
     ".....#",
     ".....#",
     ".....#",
     "#....#",
     ".####."},
    {"....#.",
     "...##.",
     "...##.",
     "..#.#.",
     "..#.#.",
     ".#..#.",
     ".#..#.",
     "#...#.",
     "#...#.",
     "######",
     "....#.",
     "....#.",
     "....#.",
     "....#."},
    {"######",
     "#.....",
     "#.....",
     "#.....",
     "#.....",
     "#####.",
     ".....#",
     ".....#",
     ".....#",
     ".....#",
     ".....#",
     ".....#",
     "#....#",
     ".####."},
    {"..###.",
     ".#....",
     "#.....",
     "#.....",
     "#.....",
     "#.###.",
     "##...#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     ".####."},
    {"######",
     ".....#",
     ".....#",
     "....#.",
     "....#.",
     "...#..",
     "...#..",
     "..#...",
     "..#...",
     "..#...",
     ".#....",
     ".#....",
     ".#....",
     ".#...."},
    {".####.",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     ".#..#.",
     "..##..",
     ".#..#.",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     ".####."},
    {".####.",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     "#....#",
     ".#...#",
     "..####",
     ".....#",
     ".....#",
     ".....#",
     "....#.",
     ".###.."},
};
// clang-format on

// Ink bytes of one pixel, in stored order: blue, green, red.
constexpr uint8_t kInkBytes[3] = {BlueOf(kDigitInk), GreenOf(kDigitInk), RedOf(kDigitInk)};

// Packs each row into bits with column 0 in the lowest: the row ".####." becomes 1E hex and
// "#....#" becomes 21 hex.
DigitGlyph ShapeOf(const std::string_view (&text)[kShapeHeight]) {
  DigitGlyph glyph;
  glyph.width = kShapeWidth;
  glyph.height = kShapeHeight;
  for (int y = 0; y < kShapeHeight; ++y)
    for (int x = 0; x < kShapeWidth; ++x)
      if (text[y][static_cast<size_t>(x)] == '#')
        glyph.rows[static_cast<size_t>(y)] |= static_cast<uint8_t>(1u << x);
  return glyph;
}

// The hashed picture has one more column on each side of the glyph and three bytes per pixel: (6 +
// 2) x 14 x 3 = 336.
size_t PictureBytes(const DigitGlyph& glyph) {
  return static_cast<size_t>((glyph.width + 2) * glyph.height * 3);
}

// The change of the isolated picture's hash when pixel (x, y) of the glyph is inked.
uint32_t InkEffect(const DigitGlyph& glyph, int x, int y) {
  // The + 1 steps over the left margin column: pixel (2, 1) starts at byte (1 x 8 + 2 + 1) x 3 =
  // 33.
  const size_t first = static_cast<size_t>((y * (glyph.width + 2) + x + 1) * 3);
  uint32_t effect = 0;
  for (size_t channel = 0; channel < 3; ++channel)
    effect ^= HashEffect(PictureBytes(glyph), first + channel, kInkBytes[channel]);
  return effect;
}

struct FreePixel {
  int x = 0;
  int y = 0;
  int cost = 0;  // how much inking it spoils the shape
  uint32_t effect = 0;
};

std::vector<FreePixel> FreePixels(const DigitGlyph& shape) {
  std::vector<FreePixel> pixels;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // Only blank pixels are offered, so a solution adds ink and never takes any from the digit's
      // strokes.
      if (shape.Inked(x, y)) continue;
      const bool beside =
          shape.Inked(x - 1, y) || shape.Inked(x + 1, y) || shape.Inked(x, y - 1) || shape.Inked(x, y + 1);
      const bool corner = shape.Inked(x - 1, y - 1) || shape.Inked(x + 1, y - 1) ||
                          shape.Inked(x - 1, y + 1) || shape.Inked(x + 1, y + 1);
      // Ink touching a stroke by an edge costs least, since it looks like a thicker line; touching
      // by a corner costs 3, and a lone speck costs most.
      pixels.push_back({x, y, beside ? 2 : corner ? 3 : 5, InkEffect(shape, x, y)});
    }
  }
  return pixels;
}

// The cheapest set of free pixels whose effects XOR to `delta`: information-set decoding with
// Lee-Brickell steps of one and two extra pixels, over many orders that favour cheap pixels.
std::vector<size_t> CheapestInking(const std::vector<FreePixel>& free, uint32_t delta, uint64_t seed) {
  GameRandom random(seed);
  std::vector<size_t> best;
  // Higher than any real sum: 84 pixels at a cost of 5 come to 420.
  int bestCost = 1 << 30;
  std::vector<size_t> order(free.size());
  std::vector<double> keys(free.size());
  for (int attempt = 0; attempt < 400; ++attempt) {
    for (size_t i = 0; i < free.size(); ++i) {
      order[i] = i;
      // The random part, scaled by 4 against costs of 2 to 5, gives each attempt another order
      // that still leans towards cheap pixels.
      keys[i] = free[i].cost + random.Unit() * 4.0;
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    // The information set: the first independent pixels in this order; a solution is a recipe
    // over them plus up to two of the others.
    XorBasis basis;
    std::vector<size_t> taken;
    std::vector<size_t> others;
    // Pixels go into taken in the order in which the basis accepts them, so bit k of a recipe
    // means taken[k]: recipe 101 (binary) inks taken[0] and taken[2]. With 32-bit effects, taken
    // can hold 32 pixels at most.
    for (const size_t pixel : order) (basis.Add(free[pixel].effect) ? taken : others).push_back(pixel);
    const std::optional<uint32_t> recipe = basis.Express(delta);
    // The order of the pixels does not change which deltas can be reached. If this one cannot be,
    // every attempt ends here and best stays empty.
    if (!recipe) continue;
    const auto cost = [&](uint32_t r) {
      int sum = 0;
      // Clearing the lowest set bit walks through the recipe. The sum stops once it reaches
      // bestCost, so a result that high means only "not better", not the full cost.
      for (; r != 0 && sum < bestCost; r &= r - 1)
        sum += free[taken[static_cast<size_t>(std::countr_zero(r))]].cost;
      return sum;
    };
    const auto consider = [&](uint32_t r, std::initializer_list<size_t> extra) {
      int sum = 0;
      for (const size_t pixel : extra) sum += free[pixel].cost;
      // The extra pixels are priced first, which often spares the walk through the recipe. Equal
      // cost is refused too, so the first solution found at a given cost stays.
      if (sum >= bestCost || (sum += cost(r)) >= bestCost) return;
      bestCost = sum;
      best.assign(extra.begin(), extra.end());
      for (; r != 0; r &= r - 1) best.push_back(taken[static_cast<size_t>(std::countr_zero(r))]);
    };
    consider(*recipe, {});
    std::vector<uint32_t> recipes;
    // Express cannot come back empty here: the basis refused these pixels because their effects
    // already follow from the ones it holds.
    for (const size_t pixel : others) recipes.push_back(*basis.Express(free[pixel].effect));
    for (size_t a = 0; a < others.size(); ++a) {
      // Inking an extra pixel changes what the taken ones still have to supply, and by XOR the new
      // recipe is simply the old one combined with that pixel's own.
      consider(*recipe ^ recipes[a], {others[a]});
      for (size_t b = a + 1; b < others.size(); ++b)
        consider(*recipe ^ recipes[a] ^ recipes[b], {others[a], others[b]});
    }
  }
  return best;
}

DigitGlyph SolveGlyph(int digit) {
  DigitGlyph glyph = DigitShapes()[static_cast<size_t>(digit)];
  const std::vector<FreePixel> free = FreePixels(glyph);
  // Under XOR, the difference between the present and the wanted hash is exactly the change that
  // the added ink must cause.
  const uint32_t delta = IsolatedGlyphHash(glyph) ^ kDigitGlyphHashes[static_cast<size_t>(digit)];
  // The seed depends on the digit alone, so the search follows the same course, and gives the same
  // glyph, on every run.
  for (const size_t index : CheapestInking(free, delta, 0x5EED0000u + static_cast<uint64_t>(digit)))
    glyph.rows[free[index].y] |= static_cast<uint8_t>(1u << free[index].x);
  return glyph;
}

}  // namespace

// Built on the first call and kept. SolveGlyph fetches its shape through this function, so the
// shapes are ready whenever DigitGlyphs needs them.
const std::array<DigitGlyph, 10>& DigitShapes() {
  static const std::array<DigitGlyph, 10> shapes = [] {
    std::array<DigitGlyph, 10> out{};
    for (size_t d = 0; d < 10; ++d) out[d] = ShapeOf(kShapes[d]);
    return out;
  }();
  return shapes;
}

// The search for all ten digits runs once, on the first call; later calls return the stored
// glyphs.
const std::array<DigitGlyph, 10>& DigitGlyphs() {
  static const std::array<DigitGlyph, 10> glyphs = [] {
    std::array<DigitGlyph, 10> out{};
    for (int d = 0; d < 10; ++d) out[static_cast<size_t>(d)] = SolveGlyph(d);
    return out;
  }();
  return glyphs;
}

uint32_t IsolatedGlyphHash(const DigitGlyph& glyph) {
  std::vector<uint8_t> bytes;
  bytes.reserve(PictureBytes(glyph));
  for (int y = 0; y < glyph.height; ++y) {
    // Runs from -1 to width inclusive to take in the two margin columns, eight pixels a row, with
    // no padding between rows.
    for (int x = -1; x <= glyph.width; ++x) {
      const bool inked = glyph.Inked(x, y);
      // A pixel without ink is three zero bytes, so the glyph is hashed as ink on black.
      for (const uint8_t ink : kInkBytes) bytes.push_back(inked ? ink : 0);
    }
  }
  return PixelHash(bytes);
}

}  // namespace zephyrin
