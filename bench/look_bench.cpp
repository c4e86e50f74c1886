// What one look at the game costs, on window snapshots of the reference game at two common sizes,
// against the floor of a look: one copy of the snapshot's bytes.
//
//   BM_MemcpySnapshot/<w>x<h>          one memcpy of the snapshot (the floor)
//   BM_LockedTick/<w>x<h>              one BuildSignature while locked on the board: the window's
//                                      capture, location by tracking, 23 probes, the aim
//   BM_SearchPhase/<w>x<h>/<p>/<case>  the marker search of one unlocked location attempt in phase
//                                      p's rectangle, its captures included, marker absent from the
//                                      window or present in it
//   BM_ComputeAim, BM_ReadNumber       the aim on the board, the game-over number
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "bench/game_frames.h"
#include "recognition/marker_search.h"
#include "recognition/search_phase.h"

namespace zephyrin::bench {
namespace {

void MemcpySnapshot(benchmark::State& state, WindowSize size) {
  const GameSnapshot snapshot = SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size));
  Bitmap copy = snapshot.screen.Clone();
  for (auto _ : state) {
    std::memcpy(copy.Bits(), snapshot.screen.Bits(), snapshot.screen.SizeBytes());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(snapshot.screen.SizeBytes()));
}

std::string Describe(const GameScreen& screen) {
  const Point aim = screen.AimPoint();
  return screen.CurrentSignature() + " aim " + std::to_string(aim.x) + "," + std::to_string(aim.y);
}

// The monitoring tick on the board, where the game spends most of its time. Every region picture
// the board shows is kept by the first look, before the measurement.
void LockedTick(benchmark::State& state, WindowSize size) {
  Watcher watcher(SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size)));
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  watcher.screen.BuildSignature();
  for (auto _ : state) benchmark::DoNotOptimize(watcher.screen.BuildSignature());
  if (!watcher.screen.Locked()) state.SkipWithError("the lock was lost");
  state.SetLabel(Describe(watcher.screen));
}

Rect Within(const Rect& inner, const Rect& outer) {
  return {std::max(inner.left, outer.left), std::max(inner.top, outer.top), std::min(inner.right, outer.right),
          std::min(inner.bottom, outer.bottom)};
}

// Absent: the board with its marker painted over, frame centred. Present: the start screen, its
// frame placed so that the button's edge lies inside the rectangle.
GameSnapshot PhaseSnapshot(WindowSize size, const Rect& area, bool present) {
  if (!present) return SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size), true);
  return SnapshotOf(SetupOn(StartKind::kStart), size, FrameWithAnchorNear(area, size));
}

void SearchPhaseBench(benchmark::State& state, WindowSize size, int phase, bool present) {
  const Rect area = SearchRectangle(phase, size.width, size.height, {});
  const GameSnapshot snapshot = PhaseSnapshot(size, area, present);
  if (present && !Contains(area, snapshot.marker)) {
    state.SkipWithError("the marker does not fit the rectangle");
    return;
  }
  Watcher watcher(snapshot);
  ScreenCapture& capture = watcher.screen.Capture();
  const Rect window{0, 0, size.width, size.height};
  bool right = true;
  for (auto _ : state) {
    // As a location attempt searches: its piece of the window captured, and where a primary marker
    // shows also the places of its button's checks.
    capture.SnapshotWindowPart(StillDesktop::kGame, area);
    if (FindFirstMarker(capture, StillDesktop::kGame, area, kPrimaryMarkerIds, kPrimaryMarkerTolerance)) {
      capture.SnapshotWindowPart(StillDesktop::kGame, Within(MarkerSearchReach(area), window));
    }
    Point lastMarker;
    const std::optional<AnchorFound> found = FindAnchorMarker(capture, StillDesktop::kGame, area, lastMarker);
    right = right && found.has_value() == present && (!found || found->anchor == snapshot.anchor);
    benchmark::DoNotOptimize(found);
  }
  if (!right) state.SkipWithError("wrong result");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (area.right - area.left + 1) *
                          (area.bottom - area.top + 1));
}

void ComputeAimBench(benchmark::State& state) {
  const WindowSize size{1920, 1080};
  Watcher watcher(SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size)));
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  const ScreenSignature signature = watcher.screen.BuildSignature();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeAim(watcher.aim, watcher.screen.Capture(), StillDesktop::kGame,
                                        watcher.screen.Anchor(), signature, watcher.sim.clock.TickCount()));
  }
  state.SetLabel(Describe(watcher.screen));
}

void ReadNumberBench(benchmark::State& state) {
  constexpr int64_t kShown = 12345;
  const WindowSize size{1920, 1080};
  Watcher watcher(SnapshotOf(SetupOn(StartKind::kGameOver, kShown), size, CentredFrame(size)));
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  bool right = true;
  for (auto _ : state) right = right && watcher.screen.ReadFinalScore() == kShown;
  if (!right) state.SkipWithError("wrong number");
}

const bool kRegistered = [] {
  for (const WindowSize& size : kWindowSizes) {
    benchmark::RegisterBenchmark(("BM_MemcpySnapshot/" + size.Name()).c_str(),
                                 [size](benchmark::State& state) { MemcpySnapshot(state, size); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_LockedTick/" + size.Name()).c_str(),
                                 [size](benchmark::State& state) { LockedTick(state, size); })
        ->Unit(benchmark::kMicrosecond);
  }
  for (const WindowSize& size : kWindowSizes) {
    for (int phase = kFirstSearchPhase; phase <= kLastSearchPhase; ++phase) {
      for (const bool present : {false, true}) {
        const std::string name =
            "BM_SearchPhase/" + size.Name() + "/" + std::to_string(phase) + (present ? "/present" : "/absent");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
          SearchPhaseBench(state, size, phase, present);
        })->Unit(benchmark::kMicrosecond);
      }
    }
  }
  benchmark::RegisterBenchmark("BM_ComputeAim", ComputeAimBench)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_ReadNumber", ReadNumberBench)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace zephyrin::bench
