// What the reference game costs per picture: the assistant captures it twice a second for hours.
#include <benchmark/benchmark.h>

#include "sim/game_layout.h"
#include "sim/game_window.h"

namespace zephyrin {
namespace {

GameSetup Board(uint64_t seed) { return GameSetup{seed, Pace::kHuman, {StartKind::kBoard, 0}, {}}; }

// The whole window of a state already drawn (a capture while nothing changes).
void BM_RefgameStillWindow(benchmark::State& state) {
  GameWindow window(Board(3), BrowserLook{});
  for (auto _ : state) benchmark::DoNotOptimize(window.Picture().Bits());
}
BENCHMARK(BM_RefgameStillWindow);

// A balloon growing: the still frame plus the balloon, every frame.
void BM_RefgameGrowingBalloon(benchmark::State& state) {
  GameWindow window(Board(3), BrowserLook{});
  const BrowserLook& look = window.Look();
  const Point sky{look.frame.x + layout::kBoard.right - 80, look.frame.y + layout::kBoard.bottom - 80};
  window.MouseDown(sky, MouseButton::kLeft, 10);
  uint64_t t = 10;
  for (auto _ : state) {
    window.AdvanceTo(t = 10 + (t + 40) % 600);
    benchmark::DoNotOptimize(window.Picture().Bits());
  }
}
BENCHMARK(BM_RefgameGrowingBalloon);

// A new state each time (the gift's confirmation opening and closing): the sky band repainted,
// probes forced from the cache.
void BM_RefgameNewState(benchmark::State& state) {
  GameWindow window(GameSetup{3, Pace::kHuman, {StartKind::kCorner, 15}, {}}, BrowserLook{});
  const BrowserLook& look = window.Look();
  const auto at = [&](const Rect& r) { return Point{look.frame.x + r.left + 4, look.frame.y + r.top + 4}; };
  uint64_t t = 0;
  for (auto _ : state) {
    for (const Rect& r : {layout::kProbeSpots[15].region, layout::kConfirmClose}) {
      window.MouseDown(at(r), MouseButton::kLeft, t += 10);
      window.MouseUp(at(r), MouseButton::kLeft, t += 10);
      benchmark::DoNotOptimize(window.Picture().Bits());
    }
  }
}
BENCHMARK(BM_RefgameNewState);

// A whole game at the assistant's pace: a picture every 500 ms, shots held for 600 ms.
void BM_RefgameGameAtCapturePace(benchmark::State& state) {
  for (auto _ : state) {
    GameWindow window(GameSetup{7, Pace::kHuman, {StartKind::kBoardEmpty, 0}, {}}, BrowserLook{});
    const BrowserLook& look = window.Look();
    const auto at = [&](const Rect& r) {
      return Point{look.frame.x + (r.left + r.right) / 2, look.frame.y + (r.top + r.bottom) / 2};
    };
    const Point sky{look.frame.x + layout::kBoard.right - 60, look.frame.y + layout::kBoard.bottom - 60};
    uint64_t t = 0;
    for (int step = 0; step < 120 && window.game().State().gamesCompleted == 0; ++step) {
      const GameState& s = window.game().State();
      if (s.overlay == Overlay::kPopup) {
        window.MouseDown(at(layout::kProbeSpots[static_cast<size_t>(s.popupPosition)].region),
                         MouseButton::kLeft, t);
        window.MouseUp(at(layout::kProbeSpots[static_cast<size_t>(s.popupPosition)].region),
                       MouseButton::kLeft, t + 50);
      } else if (s.screen == Screen::kRoundEnd) {
        window.MouseDown(at(layout::kNextRoundButton), MouseButton::kLeft, t);
        window.MouseUp(at(layout::kNextRoundButton), MouseButton::kLeft, t + 50);
      } else if (s.screen == Screen::kBoard && s.phase == BoardPhase::kReady) {
        window.MouseDown(sky, MouseButton::kLeft, t);
        window.MouseUp(sky, MouseButton::kLeft, t + 600);
      }
      window.AdvanceTo(t += 500);
      benchmark::DoNotOptimize(window.Picture().Bits());
    }
  }
}
BENCHMARK(BM_RefgameGameAtCapturePace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephyrin
