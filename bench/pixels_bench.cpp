// Cost of the pixel core on one look at the game: probes hash small regions of the window
// snapshot, the marker search scans a quarter of it, the checks count colours.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_pictures.h"
#include "pixels/bitmap_hash.h"
#include "pixels/bitmap_region.h"
#include "pixels/colour_search.h"
#include "pixels/cx_image.h"
#include "pixels/pixel_hash.h"
#include "pixels/template_search.h"

namespace zephyrin::bench {
namespace {

constexpr Rect kButtonRegion{400, 300, 535, 319};  // 136 x 20, the largest probe

// The hash alone over a byte count (8160 = one 136 x 20 region).
void BM_PixelHash(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
  for (auto _ : state) benchmark::DoNotOptimize(PixelHash(bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PixelHash)->Arg(147)->Arg(8160);

// One probe as the game reader runs it: the region hashed in place in a 32-bit snapshot.
void BM_ProbeRegion(benchmark::State& state) {
  const Bitmap snapshot = GameScene(961, 601);
  for (auto _ : state) benchmark::DoNotOptimize(HashBitmapRegion(snapshot, kButtonRegion));
  state.SetBytesProcessed(state.iterations() * 136 * 20 * 3);
}
BENCHMARK(BM_ProbeRegion);

// The same probe through a crop and an image, for comparison.
void BM_ProbeRegionViaCrop(benchmark::State& state) {
  const Bitmap snapshot = GameScene(961, 601);
  for (auto _ : state) {
    CxImage image;
    image.CreateFromBitmap(CropBitmap(snapshot, kButtonRegion));
    benchmark::DoNotOptimize(PixelHash(image));
  }
  state.SetBytesProcessed(state.iterations() * 136 * 20 * 3);
}
BENCHMARK(BM_ProbeRegionViaCrop);

// The 7 x 23 primary marker over a 960 x 540 haystack at the marker search's tolerance of 35:
// /0 absent, /1 present near the end.
void BM_FindTemplate(benchmark::State& state) {
  const Bitmap marker = MarkerPicture();
  const bool present = state.range(0) != 0;
  const Bitmap haystack = GameScene(960, 540, present ? &marker : nullptr, Point{930, 505});
  const Point expected{933, 516};
  for (auto _ : state) {
    const std::optional<Point> found = FindTemplateInBitmap(haystack, marker, 35);
    if (found.has_value() != present || (present && *found != expected)) state.SkipWithError("wrong result");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * (960 - 6) * (540 - 22));  // candidates
}
BENCHMARK(BM_FindTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Colour counts in a 32-bit snapshot: the marker's text check (106 x 19) and a whole board
// (560 x 281).
void BM_CountColour(benchmark::State& state) {
  const Bitmap snapshot = GameScene(961, 601);
  const int32_t width = static_cast<int32_t>(state.range(0));
  const int32_t height = static_cast<int32_t>(state.range(1));
  const Rect region{100, 100, 100 + width - 1, 100 + height - 1};
  for (auto _ : state) benchmark::DoNotOptimize(CountColourInBitmap(snapshot, Rgb(33, 33, 33), region, 5));
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_CountColour)->Args({106, 19})->Args({560, 281});

}  // namespace
}  // namespace zephyrin::bench
