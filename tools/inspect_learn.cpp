/*
 * Loads all the screenshots, then shows them in turn in a single window of a simulated desktop to
 * one GameScreen. The shelf given to that reader passes each picture it keeps on to the folder and
 * notes its id. After each file the noted ids are taken and printed against that file. The reader
 * lives through the whole run, so what it holds after one file carries into the next.
 */
#include "tools/inspect_learn.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/learned_picture_folder.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/game_screen.h"
#include "recognition/search_phase.h"
#include "resources/art/art_resources.h"
#include "resources/art/bmp_file.h"

namespace zephyrin {
namespace {

// The folder, and the ids kept since the last question.
class RecordingShelf final : public PictureShelf {
 public:
  explicit RecordingShelf(LearnedPictureFolder& folder) : folder_(folder) {}
  void Keep(int resourceId, const Bitmap& picture) override {
    folder_.Keep(resourceId, picture);
    kept_.push_back(resourceId);
  }
  // Leaves the list empty, so an id is credited to one file only.
  std::vector<int> Take() { return std::exchange(kept_, {}); }

 private:
  // Not owned: the folder must outlive the shelf.
  LearnedPictureFolder& folder_;
  std::vector<int> kept_;
};

}  // namespace

int LearnFromScreenshots(const std::string& folder, const std::vector<std::string>& files) {
  std::vector<Bitmap> pictures;
  for (const std::string& file : files) {
    pictures.push_back(ReadBmpFile(file));
    // A side below 2 is refused because the window, one pixel smaller, would be empty.
    if (!pictures.back() || pictures.back().Width() < 2 || pictures.back().Height() < 2) {
      std::fprintf(stderr, "inspect: cannot read a 24-bit picture from %s\n", file.c_str());
      return 2;
    }
  }
  // Widths and heights grow separately: 2000x900 and 1000x1300 give a 2000x1300 monitor.
  int32_t width = 1920;
  int32_t height = 1080;
  for (const Bitmap& picture : pictures) {
    width = std::max(width, picture.Width());
    height = std::max(height, picture.Height());
  }
  SimConfig config;
  config.display.monitors = {{0, 0, width, height}};
  SimDesktop sim(config);
  const WindowHandle window = sim.windows.Create({.className = "Chrome_WidgetWin_1", .title = "Game", .rect = {0, 0, 1, 1}});

  LearnedPictureFolder kept(folder);
  RecordingShelf shelf(kept);
  ArtResources art;
  const Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  Random random;
  MouseDriver mouse(sim.windows, sim.input, sim.clock, sim.messages, random);
  AimState aim(sim.clock.TickCount());
  GameScreen screen(ports, mouse, aim, {.enabled = true, .shelf = &shelf});
  for (LearnedPicture& picture : kept.Load()) screen.AdoptLearnedPicture(picture.id, std::move(picture.picture));

  bool learned = false;
  for (size_t i = 0; i < files.size(); ++i) {
    // The window is one pixel smaller than its snapshot.
    sim.windows.Move(window, {0, 0, pictures[i].Width() - 1, pictures[i].Height() - 1});
    sim.windows.SetPicture(window, pictures[i].Clone());
    // A whole round of search pieces, as the program makes before it learns; then one look.
    bool located = screen.LocateGameArea();
    // With no lock, this adds one call per phase to the call above.
    for (int call = kFirstSearchPhase; call <= kLastSearchPhase && !located; ++call) located = screen.LocateGameArea();
    if (located) screen.BuildSignature();
    std::printf("%s:", files[i].c_str());
    if (located) {
      std::printf(" anchor %d %d", screen.Anchor().x, screen.Anchor().y);
    } else {
      std::printf(" no game");
    }
    std::printf("\n");
    // Taken after the look, so that pictures kept during it count for this file.
    const std::vector<int> ids = shelf.Take();
    for (const int id : ids) std::printf("learned %d from %s\n", id, files[i].c_str());
    learned = learned || !ids.empty();
  }
  // Locating the game without learning a picture still gives 1.
  return learned ? 0 : 1;
}

}  // namespace zephyrin
