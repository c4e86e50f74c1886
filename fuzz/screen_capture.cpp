// Any small game window picture on a display of 8, 24 or 32 bits, any rectangle: the snapshot is one
// pixel larger than the window each way, and every capture, probe, template search and colour count of
// the game window reads the snapshot exactly as the free operations read it (counts only what the
// snapshot holds), whatever the rectangle.
// Input: display depth, tolerance, the four edges of the rectangle, the colour, the window's width and
// height, where in the snapshot the template is cut from and its size, then the window's pixels (blue,
// green, red, rows from the top).
#include "pixels/screen_capture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "fuzz/support/sim_screen.h"
#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/pixel_hash.h"
#include "pixels/template_search.h"

namespace zephyrin {
namespace {

constexpr int32_t kMaxSide = 24;

bool SameBitmap(const Bitmap& a, const Bitmap& b) {
  if (!a || !b) return !a && !b;
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
         a.Palette() == b.Palette() && std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  SimScreen& screen = SimScreenOf(in.Byte());
  const int tolerance = ReadTolerance(in);
  const Rect rect = ReadRect(in, kMaxSide);
  const Colour colour = in.U32();
  const int32_t width = in.Range(0, kMaxSide);
  const int32_t height = in.Range(0, kMaxSide);
  const int32_t cutLeft = in.Range(-2, kMaxSide);
  const int32_t cutTop = in.Range(-2, kMaxSide);
  const Rect cut{cutLeft, cutTop, cutLeft + in.Range(0, 5), cutTop + in.Range(0, 5)};
  Bitmap picture = Bitmap::Create(width, height, 24);
  for (size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = in.Byte();

  screen.sim.windows.Move(screen.game, {0, 0, width, height});
  screen.sim.windows.SetPicture(screen.game, std::move(picture));
  ScreenCapture capture(screen.sim.windows, screen.sim.resources);
  FUZZ_CHECK(!capture.CaptureRect(screen.game, rect));  // nothing to crop before the first snapshot
  capture.SnapshotWindow(screen.game);
  const Bitmap& snapshot = capture.WindowSnapshot();
  FUZZ_CHECK(snapshot && snapshot.Width() == width + 1 && snapshot.Height() == height + 1);
  FUZZ_CHECK(snapshot.BitsPerPixel() == screen.sim.display.bitsPerPixel);

  const Bitmap crop = capture.CaptureRect(screen.game, rect);
  FUZZ_CHECK(SameBitmap(crop, CropBitmap(snapshot, rect)));

  // A probe matches the hash of its own capture, and then answers the rectangle's centre.
  const uint32_t hash = HashBitmap(crop);
  const Point centre{static_cast<int32_t>(rect.left + (int64_t{rect.right} - rect.left + 1) / 2),
                     static_cast<int32_t>(rect.top + (int64_t{rect.bottom} - rect.top + 1) / 2)};
  FUZZ_CHECK(capture.ProbeRegion(screen.game, hash, rect) == centre);
  FUZZ_CHECK(!capture.ProbeRegion(screen.game, hash ^ 1, rect));
  // The hash of nothing, or of a palette capture, is the seed.
  FUZZ_CHECK(capture.ProbeRegion(screen.sim.windows.DesktopWindow(), kPixelHashSeed, rect).has_value() ==
             (!CapturableSize(rect) || screen.IsPaletted()));

  const Bitmap needle = CropBitmap(snapshot, cut);
  std::optional<Point> expected = FindTemplateIn(snapshot, rect, needle, tolerance);
  if (expected) *expected = Point{expected->x + rect.left, expected->y + rect.top};
  FUZZ_CHECK(capture.FindTemplate(screen.game, needle, rect, tolerance) == expected);

  // Counts cover the snapshot's own pixels in the rectangle, none beyond it.
  int count = 0;
  for (int32_t y = std::max(rect.top, 0); y <= std::min(rect.bottom, snapshot.Height() - 1); ++y) {
    for (int32_t x = std::max(rect.left, 0); x <= std::min(rect.right, snapshot.Width() - 1); ++x) {
      count += Near(PixelOf(snapshot, x, y), QuadOf(colour), tolerance);
    }
  }
  FUZZ_CHECK(capture.CountColour(screen.game, colour, rect, tolerance) == count);
  return 0;
}
