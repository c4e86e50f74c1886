// decoy-scan [--as-shown] [--cycles N] DIR...
//
// Runs the game reader, as the program runs it while no game is known, on windows that show the
// BMP pictures of each DIR (see decoy_reading.h): with the program's own pictures, and learning
// from an empty shelf. Each picture is shown in windows of four sizes (cut to the window from its
// top-left corner when larger, centred on a backdrop when smaller), scrolled a little further
// every cycle of search phases; with --as-shown each picture is one window's snapshot itself
// (a window one pixel smaller), scrolled by a few pixels. N cycles (15 by default, which give the
// learner four whole-window looks at a picture that finds nothing).
//
// Prints one line for each window in which a reader located a game or the learner found an
// anchor or learned a picture, then for each DIR a summary:
//
//   DIR: pictures=N windows=N builtin-locks=N learning-locks=N learned=N fingerprint-anchors=N fewest-looks=N still=N
//
// fewest-looks: the fewest whole-window looks the learner took in one window that it did not
// lock and whose picture changed every cycle (where nothing changes, it looks once); still: the
// windows whose picture did not. Exit status 0, or 2 for bad arguments or an unreadable picture.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "resources/art/art_resources.h"
#include "resources/art/bmp_file.h"
#include "tools/decoy_reading.h"
#include "tools/decoy_window.h"

namespace zephyrin {
namespace {

struct WindowShape {
  PixelSize size;
  Backdrop backdrop;
};

constexpr WindowShape kWindows[] = {
    {{800, 600}, {14, 14, 14}},
    {{1024, 768}, {255, 255, 255}},
    {{1280, 900}, {32, 33, 36}},
    {{1600, 1000}, {240, 240, 240}},
};

struct Arguments {
  bool asShown = false;
  int cycles = 15;
  std::vector<std::string> folders;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--as-shown") {
      arguments.asShown = true;
    } else if (arg == "--cycles" && i + 1 < argc) {
      arguments.cycles = std::atoi(argv[++i]);
      if (arguments.cycles < 1) return std::nullopt;
    } else if (!arg.starts_with("--")) {
      arguments.folders.emplace_back(arg);
    } else {
      return std::nullopt;
    }
  }
  if (arguments.folders.empty()) return std::nullopt;
  return arguments;
}

std::vector<std::string> PicturesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".bmp") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// One window to read: a picture in one of the window shapes (or as shown).
struct Job {
  size_t picture;
  int shape;  // index into kWindows; -1: as shown
  DecoyReading reading;
};

// How far the view is scrolled in cycle c: framed pictures a page-scroll's worth over the
// cycles, snapshots by a few pixels.
Point Scroll(int shape, int cycle) {
  if (shape < 0) return {cycle % 4 * 3, cycle % 3 * 2};
  return {cycle * 7, cycle * 23};
}

DecoyReading Read(const Bitmap& picture, int shape, int cycles, Resources& art) {
  const PixelSize size = shape < 0 ? PixelSize{picture.Width() - 1, picture.Height() - 1}
                                   : kWindows[static_cast<size_t>(shape)].size;
  const Backdrop backdrop = shape < 0 ? Backdrop{} : kWindows[static_cast<size_t>(shape)].backdrop;
  return ReadAsTheProgram([&](int cycle) { return ShowInWindow(picture, size, Scroll(shape, cycle), backdrop); },
                          cycles, art);
}

std::string Describe(const std::string& file, int shape, const Bitmap& picture, const DecoyReading& r) {
  std::string line = file + " ";
  const PixelSize size = shape < 0 ? PixelSize{picture.Width() - 1, picture.Height() - 1}
                                   : kWindows[static_cast<size_t>(shape)].size;
  line += std::to_string(size.width) + "x" + std::to_string(size.height) + ":";
  if (r.builtinAnchor) {
    line += " builtin lock at " + std::to_string(r.builtinAnchor->x) + " " + std::to_string(r.builtinAnchor->y) + ";";
  }
  if (r.learningAnchor) {
    line += " learning lock at " + std::to_string(r.learningAnchor->x) + " " + std::to_string(r.learningAnchor->y) +
            ";";
  }
  if (r.fingerprintAnchor) line += " fingerprint anchor;";
  for (const int id : r.learned) line += " learned " + std::to_string(id) + ";";
  return line;
}

bool Notable(const DecoyReading& r) {
  return r.builtinAnchor || r.learningAnchor || r.fingerprintAnchor || !r.learned.empty();
}

int ScanFolder(const std::string& folder, const Arguments& arguments, Resources& art) {
  const std::vector<std::string> files = PicturesIn(folder);
  std::vector<Bitmap> pictures;
  for (const std::string& file : files) {
    pictures.push_back(ReadBmpFile(file));
    if (!pictures.back() || pictures.back().Width() < 2 || pictures.back().Height() < 2) {
      std::fprintf(stderr, "decoy-scan: cannot read a 24-bit picture from %s\n", file.c_str());
      return 2;
    }
  }
  std::vector<Job> jobs;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (arguments.asShown) {
      jobs.push_back({i, -1, {}});
    } else {
      for (int shape = 0; shape < static_cast<int>(std::size(kWindows)); ++shape) jobs.push_back({i, shape, {}});
    }
  }
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t j = next++; j < jobs.size(); j = next++) {
      jobs[j].reading = Read(pictures[jobs[j].picture], jobs[j].shape, arguments.cycles, art);
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  int builtinLocks = 0, learningLocks = 0, learned = 0, fingerprintAnchors = 0;
  int fewestLooks = std::numeric_limits<int>::max();
  int still = 0;
  for (const Job& job : jobs) {
    const DecoyReading& r = job.reading;
    if (Notable(r)) std::printf("%s\n", Describe(files[job.picture], job.shape, pictures[job.picture], r).c_str());
    builtinLocks += r.builtinAnchor ? 1 : 0;
    learningLocks += r.learningAnchor ? 1 : 0;
    learned += r.learned.empty() ? 0 : 1;
    fingerprintAnchors += r.fingerprintAnchor ? 1 : 0;
    still += r.stillFrames ? 1 : 0;
    if (!r.learningAnchor && !r.stillFrames) fewestLooks = std::min(fewestLooks, r.wholeWindowLooks);
  }
  if (fewestLooks == std::numeric_limits<int>::max()) fewestLooks = 0;
  std::printf("%s: pictures=%zu windows=%zu builtin-locks=%d learning-locks=%d learned=%d fingerprint-anchors=%d "
              "fewest-looks=%d still=%d\n",
              folder.c_str(), pictures.size(), jobs.size(), builtinLocks, learningLocks, learned, fingerprintAnchors,
              fewestLooks, still);
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace zephyrin

int main(int argc, char** argv) {
  const std::optional<zephyrin::Arguments> arguments = zephyrin::Parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: decoy-scan [--as-shown] [--cycles N] DIR...\n");
    return 2;
  }
  zephyrin::ArtResources art;
  for (const std::string& folder : arguments->folders) {
    if (zephyrin::ScanFolder(folder, *arguments, art) != 0) return 2;
  }
  return 0;
}
