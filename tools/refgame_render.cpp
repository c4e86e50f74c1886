// refgame-render: writes the reference game's window as a snapshot of it would hold it (one
// pixel wider and taller than the window, the extra column and row showing the desktop).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/art/bmp_file.h"
#include "resources/art/canvas.h"
#include "sim/front_end_options.h"
#include "sim/game_window.h"

namespace {

constexpr zephyrin::Colour kDesktop = zephyrin::Rgb(0, 99, 177);

}  // namespace

int main(int argc, char** argv) {
  using namespace zephyrin;
  FrontEndOptions options;
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Arguments are parsed before help is considered, so a faulty option gives the error and status
  // 2 even beside a request for help.
  if (!ParseFrontEndOptions(args, true, options, error)) {
    std::fprintf(stderr, "refgame-render: %s\n%s", error.c_str(),
                 FrontEndUsage("refgame-render", true).c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", FrontEndUsage("refgame-render", true).c_str());
    return 0;
  }
  // Checked only after help, which needs no output file.
  if (options.outFile.empty()) {
    std::fprintf(stderr, "refgame-render: --out FILE is required\n");
    return 2;
  }
  // Declared before the window, whose logging callback holds a reference to it and so must not
  // outlive it.
  std::ofstream log;
  if (!options.logFile.empty()) {
    log.open(options.logFile, std::ios::out | std::ios::trunc);
    if (!log) {
      std::fprintf(stderr, "refgame-render: cannot write %s\n", options.logFile.c_str());
      return 1;
    }
  }
  GameWindow window(
      options.setup, options.look,
      [&log](const std::string& line) {
        // Without a log file the stream was never opened and the lines are dropped.
        if (log.is_open()) log << line << '\n';
      },
      0, {.fixedZoom = options.pageZoom});
  // A look of 800x600 gives a snapshot of 801x601.
  Bitmap snapshot = Bitmap::Create(options.look.width + 1, options.look.height + 1, 24);
  // The desktop colour goes in first; clearing after PaintInto would wipe out the window.
  Canvas(snapshot).Clear(kDesktop);
  window.PaintInto(snapshot);
  if (!WriteBmpFile(snapshot, options.outFile)) {
    std::fprintf(stderr, "refgame-render: cannot write %s\n", options.outFile.c_str());
    return 1;
  }
  return 0;
}
