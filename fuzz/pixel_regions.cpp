// Any small picture of any depth, any rectangle and any colour: crops copy exactly what lies inside the
// picture and zero bytes beyond it, the region hash equals the hash of the crop, counts and searches
// agree with a plain walk over the pixels, and isolation leaves nothing but the ink and the background.
// Input: tolerance, the four edges of the rectangle, the from-bottom flag, the colour (a raw value, or
// taken from the picture), the background colour, then the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/colour_isolation.h"
#include "pixels/colour_search.h"
#include "pixels/pixel_hash.h"

namespace zephyrin {
namespace {

constexpr int32_t kMaxSide = 24;

// The hash of a direct picture's blue, green and red bytes, rows from the top, bit by bit.
uint32_t PlainHash(const Bitmap& picture) {
  if (!picture || !IsDirect(picture)) return kPixelHashSeed;
  uint32_t hash = kPixelHashSeed;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const RgbQuad pixel = PixelOf(picture, x, y);
      for (const uint8_t byte : {pixel.blue, pixel.green, pixel.red}) {
        hash ^= byte;
        for (int bit = 0; bit < 8; ++bit) hash = (hash & 1) ? (hash >> 1) ^ 0xEDB88320u : hash >> 1;
        hash = ~hash;
      }
    }
  }
  return hash;
}

void CheckCrop(const Bitmap& picture, const Rect& inclusive, const Bitmap& crop) {
  const std::optional<RectSize> size = CapturableSize(inclusive);
  FUZZ_CHECK(static_cast<bool>(crop) == size.has_value());
  if (!crop) return;
  FUZZ_CHECK(crop.Width() == size->width && crop.Height() == size->height);
  FUZZ_CHECK(crop.BitsPerPixel() == picture.BitsPerPixel() && crop.Palette() == picture.Palette());
  for (int32_t y = 0; y < crop.Height(); ++y) {
    for (int32_t x = 0; x < crop.Width(); ++x)
      FUZZ_CHECK(PixelOf(crop, x, y) == RegionPixel(picture, inclusive, x, y));
  }
}

void CheckCount(const Bitmap& picture, const Rect& inclusive, Colour colour, int tolerance) {
  const int count = CountColourInBitmap(picture, colour, inclusive, tolerance);
  const std::optional<RectSize> size = CapturableSize(inclusive);
  int expected = 0;
  for (int32_t y = 0; size && y < size->height; ++y) {
    for (int32_t x = 0; x < size->width; ++x)
      expected += Near(RegionPixel(picture, inclusive, x, y), QuadOf(colour), tolerance);
  }
  FUZZ_CHECK(count == expected);
  FUZZ_CHECK(count >= 0 && (!size || int64_t{count} <= int64_t{size->width} * size->height));
}

// Right and bottom exclusive; left and top below 0 count as 0.
void CheckFind(const Bitmap& picture, const Rect& exclusive, Colour colour, bool fromBottom, int tolerance) {
  const std::optional<Point> found = FindColour(picture, colour, exclusive, fromBottom, tolerance);
  const int32_t x0 = std::clamp(exclusive.left, 0, picture.Width());
  const int32_t y0 = std::clamp(exclusive.top, 0, picture.Height());
  const int32_t x1 = std::min(exclusive.right, picture.Width());
  const int32_t y1 = std::min(exclusive.bottom, picture.Height());
  const int effective = IsDirect(picture) ? tolerance : 0;
  std::optional<Point> expected;
  for (int64_t i = 0; i < int64_t{y1} - y0 && !expected; ++i) {
    const int32_t row = static_cast<int32_t>(fromBottom ? y1 - 1 - i : y0 + i);
    for (int32_t x = x0; x < x1 && !expected; ++x) {
      if (Near(PixelOf(picture, x, row), QuadOf(colour), effective)) expected = Point{x, row};
    }
  }
  FUZZ_CHECK(found == expected);
}

void CheckIsolation(const Bitmap& picture, Colour colour, Colour background, int tolerance) {
  Bitmap isolated;
  const bool any = IsolateColour(picture, colour, background, tolerance, isolated);
  FUZZ_CHECK(isolated && isolated.Width() == picture.Width() && isolated.Height() == picture.Height());
  FUZZ_CHECK(isolated.BitsPerPixel() == (IsDirect(picture) ? 24 : picture.BitsPerPixel()));
  FUZZ_CHECK(isolated.Palette() == picture.Palette());
  // Direct pictures hold exactly the two colours; palette pictures the entries nearest them.
  const auto shown = [&picture](Colour wanted) {
    if (IsDirect(picture)) return QuadOf(wanted);
    const RgbQuad entry = picture.Palette()[NearestEntry(picture.Palette(), QuadOf(wanted))];
    return RgbQuad{entry.blue, entry.green, entry.red, 0};
  };
  bool expectedAny = false;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const bool inked = Near(PixelOf(picture, x, y), QuadOf(colour), tolerance);
      expectedAny |= inked;
      FUZZ_CHECK(PixelOf(isolated, x, y) == shown(inked ? colour : background));
    }
  }
  FUZZ_CHECK(any == expectedAny);

  // In place: the input replaced by the same result.
  Bitmap slot = picture.Clone();
  FUZZ_CHECK(IsolateColour(slot, colour, background, tolerance, slot) == any);
  FUZZ_CHECK(slot.BitsPerPixel() == isolated.BitsPerPixel() && slot.SizeBytes() == isolated.SizeBytes());
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) FUZZ_CHECK(PixelOf(slot, x, y) == PixelOf(isolated, x, y));
  }
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  const int tolerance = ReadTolerance(in);
  const Rect rect = ReadRect(in, kMaxSide);
  const bool fromBottom = in.Flag();
  const bool colourFromPicture = in.Flag();
  const uint32_t rawColour = in.U32();
  const int32_t colourX = in.Range(0, kMaxSide - 1);
  const int32_t colourY = in.Range(0, kMaxSide - 1);
  const Colour background = in.U32();
  const Bitmap picture = ReadPicture(in, kMaxSide, kMaxSide);
  const Colour colour =
      colourFromPicture ? ColourOf(PixelOf(picture, colourX % picture.Width(), colourY % picture.Height()))
                        : rawColour;

  const Bitmap crop = CropBitmap(picture, rect);
  CheckCrop(picture, rect, crop);
  FUZZ_CHECK(HashBitmapRegion(picture, rect) == HashBitmap(crop));
  FUZZ_CHECK(HashBitmap(picture) == PlainHash(picture));
  FUZZ_CHECK(HashBitmap(crop) == PlainHash(crop));

  CheckCount(picture, rect, colour, tolerance);
  CheckFind(picture, rect, colour, fromBottom, tolerance);
  CheckIsolation(picture, colour, background, tolerance);

  // The null bitmap is an empty picture to every operation.
  FUZZ_CHECK(!CropBitmap(Bitmap(), rect));
  FUZZ_CHECK(HashBitmapRegion(Bitmap(), rect) == kPixelHashSeed);
  FUZZ_CHECK(CountColourInBitmap(Bitmap(), colour, rect, tolerance) == 0);
  FUZZ_CHECK(!FindColour(Bitmap(), colour, rect, fromBottom, tolerance));
  Bitmap none = picture.Clone();
  FUZZ_CHECK(!IsolateColour(Bitmap(), colour, background, tolerance, none) && !none);
  return 0;
}
