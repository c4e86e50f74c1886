#include "recognition/marker_lettering.h"

#include <map>
#include <optional>

#include "recognition/rgb8.h"

namespace zephyrin {
namespace {

// Grey: the channels of a colour this close to each other.
constexpr int kGreySpread = 8;

// A letter's field and its stroke: the commonest colours of its darker and its lighter pixels
// (than the picture's mean), each covering at least 1 in N of it.
constexpr int kLetterShare = 8;
constexpr int kDarkGreen = 128;  // the green of a dark field is below this, of a light one not
constexpr int kPale = 160;       // every channel of a pale stroke is at least this

struct Lettering {
  Rgb8 field;
  Rgb8 stroke;
};

std::optional<Lettering> LetteringOf(const Bitmap& picture) {
  std::map<Rgb8, int> counts;
  int64_t sum = 0;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const Rgb8 pixel = PixelAt(picture, x, y);
      ++counts[pixel];
      sum += pixel.Sum();
    }
  }
  const int pixels = picture.Width() * picture.Height();
  const int64_t mean = sum / pixels;
  std::pair<Rgb8, int> field{{}, 0};
  std::pair<Rgb8, int> stroke{{}, 0};
  for (const auto& [colour, count] : counts) {
    auto& side = colour.Sum() < mean ? field : stroke;
    if (count > side.second) side = {colour, count};
  }
  if (field.second * kLetterShare < pixels || stroke.second * kLetterShare < pixels) return std::nullopt;
  return Lettering{field.first, stroke.first};
}

bool IsGreenish(const Rgb8& c) { return c.g > c.r && c.g > c.b; }

// As the game letters its screens: the anchor's letters light yellow on dark green, the small
// ones pale on green, or all in grey.
}  // namespace

bool LooksLikeAnchorLetter(const Bitmap& picture) {
  const std::optional<Lettering> l = LetteringOf(picture);
  return l && IsGreenish(l->field) && l->field.g < kDarkGreen && l->stroke.r >= 200 && l->stroke.g >= 180 &&
         l->stroke.b + 60 <= l->stroke.g;
}

bool LooksLikeSmallLetter(const Bitmap& picture) {
  const std::optional<Lettering> l = LetteringOf(picture);
  if (!l || std::min({l->stroke.r, l->stroke.g, l->stroke.b}) < kPale) return false;
  if (l->field.Spread() <= kGreySpread) return l->stroke.Spread() <= kGreySpread;
  return IsGreenish(l->field) && l->field.g >= kDarkGreen;
}

bool IsGrey(const Bitmap& picture) {
  const std::optional<Lettering> lettering = LetteringOf(picture);
  return lettering && lettering->stroke.Spread() <= kGreySpread;
}

}  // namespace zephyrin
