// What one look at the game costs, on window snapshots of the reference game at two common sizes,
// against the floor of a look: one copy of the snapshot's bytes.
//
//   BM_MemcpySnapshot/<w>x<h>          one memcpy of the snapshot (the floor)
//   BM_LockedTick/<w>x<h>              one BuildSignature while locked on the board: the window's
//                                      capture, location by tracking, 23 probes, the aim
//   BM_SearchPhase/<w>x<h>/<p>/<case>  the marker search of one unlocked location attempt in phase
//                                      p's rectangle, its captures and learning's note of the piece
//                                      included, marker absent from the window or present in it
//   BM_ComputeAim, BM_ReadNumber       the aim on the board, the game-over number
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <string>

#include "bench/game_frames.h"
#include "recognition/look_reach.h"
#include "recognition/marker_search.h"
#include "recognition/picture_learning.h"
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

// The board of the reference game as its first look shows it (seed 3): ready for a shot (12), two of
// the three corner buttons (14 and 15, not 13), three of the four decorations (17, 19 and 21, not
// 18) and none of the round's indicators (16, 20, 22).
constexpr char kBoardSignature[] = "............X.XX.X.X.X...";

// What is wrong with the reader's signature and anchor on the board of `snapshot`; empty when
// nothing is.
std::string BoardReadingError(const GameScreen& screen, const GameSnapshot& snapshot) {
  if (screen.CurrentSignature() != kBoardSignature) {
    return "signature " + screen.CurrentSignature() + " instead of " + kBoardSignature;
  }
  if (screen.Anchor() != snapshot.anchor) {
    return "anchor " + Describe(screen.Anchor()) + " instead of " + Describe(snapshot.anchor);
  }
  return {};
}

// The aim must press somewhere on the board: the look before the measured ones found its
// candidate, every later one confirms it.
std::string AimError(Point aim, const GameSnapshot& snapshot) {
  return Contains(snapshot.board, aim) ? std::string() : "aim " + Describe(aim) + " off the board";
}

// The monitoring tick on the board, where the game spends most of its time. Every region picture
// the board shows is kept by the first look, before the measurement.
void LockedTick(benchmark::State& state, WindowSize size) {
  const GameSnapshot snapshot = SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size));
  Watcher watcher(snapshot);
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  watcher.screen.BuildSignature();
  std::string error;
  for (auto _ : state) {
    benchmark::DoNotOptimize(watcher.screen.BuildSignature());
    if (error.empty()) error = BoardReadingError(watcher.screen, snapshot);
    if (error.empty()) error = AimError(watcher.screen.AimPoint(), snapshot);
  }
  if (error.empty() && !watcher.screen.Locked()) error = "the lock was lost";
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.SetLabel(watcher.screen.CurrentSignature() + " aim " + Describe(watcher.screen.AimPoint()));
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
  PictureLearning learning(capture, LearningOptions{.enabled = true});
  std::string error;
  for (auto _ : state) {
    // As a location attempt searches: its piece of the window captured and noted for learning, and
    // where a primary marker shows also the places of its button's checks captured. (The whole
    // window's look for learning after a cycle without a marker follows only a piece that changed;
    // on this still screen none does.)
    capture.SnapshotWindowPart(StillDesktop::kGame, area);
    learning.SearchedPiece(phase, capture.WindowSnapshot());
    SnapshotMarkerChecks(capture, StillDesktop::kGame, area, {size.width, size.height});
    Point lastMarker;
    const std::optional<AnchorFound> found = FindAnchorMarker(capture, StillDesktop::kGame, area, lastMarker);
    benchmark::DoNotOptimize(found);
    const std::optional<Point> anchor = found ? std::optional(found->anchor) : std::nullopt;
    if (error.empty()) error = SearchAnswerError(anchor, present, snapshot);
  }
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (area.right - area.left + 1) *
                          (area.bottom - area.top + 1));
}

void ComputeAimBench(benchmark::State& state) {
  const WindowSize size{1920, 1080};
  const GameSnapshot snapshot = SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size));
  Watcher watcher(snapshot);
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  const ScreenSignature signature = watcher.screen.BuildSignature();
  std::string error = BoardReadingError(watcher.screen, snapshot);
  Point aim = kNoAimPoint;
  for (auto _ : state) {
    aim = ComputeAim(watcher.aim, watcher.screen.Capture(), StillDesktop::kGame, watcher.screen.Anchor(), signature,
                     watcher.sim.clock.TickCount());
    benchmark::DoNotOptimize(aim);
    if (error.empty()) error = AimError(aim, snapshot);
  }
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.SetLabel("aim " + Describe(aim));
}

void ReadNumberBench(benchmark::State& state) {
  constexpr int64_t kShown = 12345;
  const WindowSize size{1920, 1080};
  const GameSnapshot snapshot = SnapshotOf(SetupOn(StartKind::kGameOver, kShown), size, CentredFrame(size));
  Watcher watcher(snapshot);
  if (!watcher.Lock()) {
    state.SkipWithError("the game was not located");
    return;
  }
  if (watcher.screen.Anchor() != snapshot.anchor) {
    const std::string error = "anchor " + Describe(watcher.screen.Anchor()) + " instead of " +
                              Describe(snapshot.anchor);
    state.SkipWithError(error.c_str());
    return;
  }
  int64_t read = kShown;
  for (auto _ : state) {
    const int64_t number = watcher.screen.ReadFinalScore();
    benchmark::DoNotOptimize(number);
    if (number != kShown) read = number;
  }
  if (read != kShown) {
    state.SkipWithError(("read " + std::to_string(read) + " instead of " + std::to_string(kShown)).c_str());
  }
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
