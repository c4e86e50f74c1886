// Any two small pictures of any depths, any area and any tolerance: the template search answers the
// first candidate, in scan order, whose every pixel matches, and nothing when none does.
// Input: tolerance, the four edges of the area, the haystack picture, then a byte: even, a needle
// picture follows; odd, where in the haystack the needle is cut from and how it is changed.
#include "pixels/template_search.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "pixels/bitmap_region.h"

namespace zephyrin {
namespace {

constexpr int32_t kMaxSide = 20;
constexpr int32_t kMaxNeedleSide = 8;

// A piece of the haystack, as a needle of a direct depth (for a direct haystack) or of the
// haystack's palette, with a few bytes nudged.
Bitmap CutNeedle(FuzzBytes& in, const Bitmap& haystack) {
  const int32_t left = in.Range(-2, kMaxSide);
  const int32_t top = in.Range(-2, kMaxSide);
  const Rect piece{left, top, left + in.Range(0, kMaxNeedleSide - 1), top + in.Range(0, kMaxNeedleSide - 1)};
  Bitmap cut = CropBitmap(haystack, piece);
  const bool widen = in.Flag();
  if (IsDirect(cut) && widen != (cut.BitsPerPixel() == 32)) {
    Bitmap other = Bitmap::Create(cut.Width(), cut.Height(), cut.BitsPerPixel() == 32 ? 24 : 32);
    for (int32_t y = 0; y < cut.Height(); ++y) {
      for (int32_t x = 0; x < cut.Width(); ++x) {
        const RgbQuad pixel = PixelOf(cut, x, y);
        uint8_t* to = other.TopRow(y) + static_cast<size_t>(x) * (other.BitsPerPixel() / 8);
        to[0] = pixel.blue;
        to[1] = pixel.green;
        to[2] = pixel.red;
      }
    }
    cut = std::move(other);
  }
  for (int nudges = in.Byte() % 4; nudges > 0; --nudges) {
    const size_t at = in.U16() % cut.SizeBytes();
    cut.Bits()[at] = static_cast<uint8_t>(cut.Bits()[at] + static_cast<int8_t>(in.Byte()));
  }
  return cut;
}

// The centre of the first candidate whose every pixel matches, tried top row first and left to
// right.
std::optional<Point> FirstMatch(const Bitmap& haystack, const Rect& area, const Bitmap& needle,
                                int tolerance) {
  const int64_t areaWidth = int64_t{area.right} - area.left + 1;
  const int64_t areaHeight = int64_t{area.bottom} - area.top + 1;
  // Exactly equal when either picture has a palette.
  const int effective = IsDirect(haystack) && IsDirect(needle) ? tolerance : 0;
  for (int32_t top = 0; top + needle.Height() <= areaHeight; ++top) {
    for (int32_t left = 0; left + needle.Width() <= areaWidth; ++left) {
      bool match = true;
      for (int32_t i = 0; i < needle.Height() && match; ++i) {
        for (int32_t j = 0; j < needle.Width() && match; ++j) {
          match = Near(RegionPixel(haystack, area, left + j, top + i), PixelOf(needle, j, i), effective);
        }
      }
      if (match) return Point{left + needle.Width() / 2, top + needle.Height() / 2};
    }
  }
  return std::nullopt;
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  const int tolerance = ReadTolerance(in);
  const Rect area = ReadRect(in, kMaxSide);
  const Bitmap haystack = ReadPicture(in, kMaxSide, kMaxSide);
  const Bitmap needle = in.Flag() ? CutNeedle(in, haystack) : ReadPicture(in, kMaxNeedleSide, kMaxNeedleSide);

  const std::optional<Point> found = FindTemplateIn(haystack, area, needle, tolerance);
  // Nothing is searched in an inverted area or one too large to capture.
  FUZZ_CHECK(found == (CapturableSize(area) ? FirstMatch(haystack, area, needle, tolerance) : std::nullopt));

  const Rect whole{0, 0, haystack.Width() - 1, haystack.Height() - 1};
  FUZZ_CHECK(FindTemplateInBitmap(haystack, needle, tolerance) ==
             FindTemplateIn(haystack, whole, needle, tolerance));
  // Nothing is found in or of the null bitmap.
  FUZZ_CHECK(!FindTemplateIn(Bitmap(), area, needle, tolerance));
  FUZZ_CHECK(!FindTemplateIn(haystack, area, Bitmap(), tolerance));
  return 0;
}
