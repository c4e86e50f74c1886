#include "tools/decoy_reading.h"

#include <algorithm>
#include <cstring>

#include "app/controller_timers.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/game_screen.h"
#include "recognition/search_phase.h"

namespace zephyrin {
namespace {

// What the learner keeps, in order.
class ListShelf final : public PictureShelf {
 public:
  void Keep(int resourceId, const Bitmap&) override { ids.push_back(resourceId); }
  std::vector<int> ids;
};

// One reader over the desktop's ports, with its own aim state.
struct Reader {
  Reader(const Platform& ports, MouseDriver& mouse, const SimClock& clock, const LearningOptions& learning)
      : aim(clock.TickCount()), screen(ports, mouse, aim, learning) {}
  AimState aim;
  GameScreen screen;
  std::optional<Point> anchor;
};

// One location attempt, and the look the program takes at a game it located.
void Attempt(Reader& reader) {
  if (reader.anchor || !reader.screen.LocateGameArea()) return;
  reader.anchor = reader.screen.Anchor();
  reader.screen.BuildSignature();
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.SizeBytes() == b.SizeBytes() &&
         std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

}  // namespace

DecoyReading ReadAsTheProgram(const std::function<Bitmap(int cycle)>& frame, int cycles, Resources& art) {
  Bitmap shown = frame(0);
  SimConfig config;
  config.display.monitors = {{0, 0, std::max(1920, shown.Width()), std::max(1080, shown.Height())}};
  SimDesktop sim(config);
  const WindowHandle window = sim.windows.Create(
      {.className = "Chrome_WidgetWin_1", .title = "Page - Browser", .rect = {0, 0, shown.Width(), shown.Height()}});
  sim.windows.SetForegroundWindow(window);
  const Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  Random random;
  MouseDriver mouse(sim.windows, sim.input, sim.clock, sim.messages, random);
  ListShelf shelf;
  Reader builtin(ports, mouse, sim.clock, {});
  Reader learning(ports, mouse, sim.clock, {.enabled = true, .shelf = &shelf});

  DecoyReading reading;
  for (int cycle = 0; cycle < cycles && !(builtin.anchor && learning.anchor); ++cycle) {
    if (cycle > 0) {
      Bitmap next = frame(cycle);
      if (SamePixels(next, shown)) reading.stillFrames = true;
      shown = std::move(next);
    }
    sim.windows.SetPicture(window, shown.Clone());
    for (int phase = kFirstSearchPhase; phase <= kLastSearchPhase; ++phase) {
      Attempt(builtin);
      const bool searching = !learning.anchor;
      Attempt(learning);
      // (Once locked, Learning() tells of the board being learned instead.)
      if (!learning.anchor && learning.screen.Learning()) reading.fingerprintAnchor = true;
      // Only the learner's whole-window look leaves a snapshot of the whole window after a search.
      if (searching && phase == kLastSearchPhase && learning.screen.Capture().HoldsWholeWindow()) {
        ++reading.wholeWindowLooks;
      }
      sim.clock.Sleep(timer_period::kSearch);
    }
  }
  reading.builtinAnchor = builtin.anchor;
  reading.learningAnchor = learning.anchor;
  reading.learned = shelf.ids;
  return reading;
}

}  // namespace zephyrin
