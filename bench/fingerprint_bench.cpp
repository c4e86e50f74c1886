// The anchor found from the probes' hash values alone, over a whole window snapshot.
//
//   BM_FingerprintSearch/<w>x<h>              the reference game on its board, frame centred
//   BM_FingerprintSearch/<w>x<h>/<no game>    the cost while searching an ordinary window:
//                                             the browser's page without the game, or noise
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "bench/game_frames.h"
#include "recognition/fingerprint_search.h"
#include "sim/browser_chrome.h"

namespace zephyrin::bench {
namespace {

void FingerprintSearch(benchmark::State& state, const Bitmap& snapshot, std::optional<Point> anchor) {
  bool right = true;
  for (auto _ : state) {
    const std::optional<FingerprintMatch> found = FindAnchorByFingerprint(snapshot);
    right = right && found.has_value() == anchor.has_value() && (!found || found->anchor == *anchor);
    benchmark::DoNotOptimize(found);
  }
  if (!right) state.SkipWithError(anchor ? "the anchor was not found" : "an anchor was found in no game");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * snapshot.Width() * snapshot.Height());
}

// A snapshot of the window without the game: the browser's empty page.
Bitmap PageSnapshot(WindowSize size) {
  const Bitmap page = DrawBrowserWindow(BrowserLook{.width = size.width, .height = size.height});
  Bitmap snapshot = Bitmap::Create(size.width + 1, size.height + 1, 24);
  for (int32_t y = 0; y < size.height; ++y) {
    std::memcpy(snapshot.TopRow(y), page.TopRow(y), static_cast<size_t>(size.width) * 3);
  }
  return snapshot;
}

Bitmap NoiseSnapshot(WindowSize size) {
  Bitmap snapshot = Bitmap::Create(size.width + 1, size.height + 1, 24);
  std::mt19937 random(11);
  for (size_t i = 0; i < snapshot.SizeBytes(); ++i) snapshot.Bits()[i] = static_cast<uint8_t>(random());
  return snapshot;
}

const bool kRegistered = [] {
  for (const WindowSize& size : kWindowSizes) {
    const std::string name = "BM_FingerprintSearch/" + size.Name();
    benchmark::RegisterBenchmark(name.c_str(), [size](benchmark::State& state) {
      const GameSnapshot game = SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size));
      FingerprintSearch(state, game.screen, game.anchor);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/page").c_str(), [size](benchmark::State& state) {
      FingerprintSearch(state, PageSnapshot(size), std::nullopt);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/noise").c_str(), [size](benchmark::State& state) {
      FingerprintSearch(state, NoiseSnapshot(size), std::nullopt);
    })->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace zephyrin::bench
