// inspect FILE.bmp [--annotate OUT.bmp] [--art builtin|alt] [--pictures DIR]
// inspect --learn DIR FILE.bmp...
//
// Reads a picture of a game window (its outer rectangle, as the game reader's snapshot takes it:
// one pixel wider and taller than the window) with the game reader itself, on a simulated desktop
// whose one window shows the picture, and prints what it sees:
//
//   anchor: X Y
//   signature: <25 characters>
//   final: N
//   round: N
//   aim: X Y HOLD
//
// The aim line is the shot the reader would make on this picture: the aim point (window
// coordinates) and hold time after two looks at it, the second confirming the first one's
// candidate; "aim: -1 -1 0" when there is none.
//
// --annotate writes the picture with every probed region outlined and labelled by its position:
// green where the probe answered 'X', red where it answered '.'.
// --art alt reads with the reference game's alternative recognition pictures in place of the
// program's own, as a reader that had learnt them from the game's screen would.
// --pictures DIR reads with the pictures learned into DIR (a folder as the program keeps beside
// itself, "998.bmp", "169.bmp" ...) in place of the program's own, as the program adopts them at
// its start: a file that is no usable picture is passed over. The picture is read with them only:
// nothing is learned from it, and DIR is left as it is.
// Exit status: 0 when the game was located, 1 when not, 2 for bad arguments or files.
//
// --learn learns the game's pictures from screenshots of its window, as the program learns them
// from the screen, and keeps them in DIR as the program keeps them beside itself (see
// inspect_learn.h), saying which picture it learned from which file ("learned 998 from FILE"):
// pictures taken from screenshots of the real game can so become the program's own.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/learned_picture_folder.h"
#include "pixels/mouse_driver.h"
#include "pixels/random.h"
#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "recognition/aim.h"
#include "recognition/aim_state.h"
#include "recognition/game_screen.h"
#include "recognition/region_table.h"
#include "recognition/search_phase.h"
#include "resources/art/art_resources.h"
#include "resources/art/bmp_file.h"
#include "resources/art/canvas.h"
#include "resources/art/pixel_font.h"
#include "tools/inspect_learn.h"

namespace zephyrin {
namespace {

struct Arguments {
  std::string picture;
  std::optional<std::string> annotated;
  std::optional<ArtSet> art;
  std::optional<std::string> pictures;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--annotate" && i + 1 < argc && !arguments.annotated) {
      arguments.annotated = argv[++i];
    } else if (arg == "--art" && i + 1 < argc && !arguments.art) {
      arguments.art = ParseArtSet(argv[++i]);
      if (!arguments.art) return std::nullopt;
    } else if (arg == "--pictures" && i + 1 < argc && !arguments.pictures) {
      arguments.pictures = argv[++i];
    } else if (!arg.starts_with("--") && arguments.picture.empty()) {
      arguments.picture = arg;
    } else {
      return std::nullopt;
    }
  }
  if (arguments.picture.empty()) return std::nullopt;
  return arguments;
}

constexpr Colour kSeenOutline = Rgb(0, 230, 60);
constexpr Colour kUnseenOutline = Rgb(255, 40, 40);

void Outline(Canvas& canvas, const Rect& r, Colour colour) {
  const int width = r.right - r.left + 1;
  const int height = r.bottom - r.top + 1;
  canvas.FillRect(r.left, r.top, width, 1, colour);
  canvas.FillRect(r.left, r.bottom, width, 1, colour);
  canvas.FillRect(r.left, r.top, 1, height, colour);
  canvas.FillRect(r.right, r.top, 1, height, colour);
}

// The regions outlined, each with its position written above it (below when there is no room).
Bitmap Annotate(const Bitmap& picture, const Regions& regions, const ScreenSignature& signature) {
  Bitmap annotated = picture.Clone();
  Canvas canvas(annotated);
  const TextStyle style;
  for (size_t position = 0; position < kProbedPositions; ++position) {
    const Rect& r = regions[position];
    const Colour colour = IsSeen(signature, position) ? kSeenOutline : kUnseenOutline;
    Outline(canvas, r, colour);
    const std::string label = std::to_string(position);
    const TextSize size = MeasureText(label, style);
    const int top = r.top - size.height - 1 >= 0 ? r.top - size.height - 1 : r.bottom + 2;
    DrawText(canvas, r.left, top, label, colour, style);
  }
  return annotated;
}

int Inspect(const Arguments& arguments) {
  const Bitmap picture = ReadBmpFile(arguments.picture);
  if (!picture || picture.Width() < 2 || picture.Height() < 2) {
    std::fprintf(stderr, "inspect: cannot read a 24-bit picture from %s\n", arguments.picture.c_str());
    return 2;
  }
  // The window is one pixel smaller than its snapshot; the monitor holds it whole.
  SimConfig config;
  config.display.monitors = {{0, 0, std::max(1920, picture.Width()), std::max(1080, picture.Height())}};
  SimDesktop sim(config);
  const WindowHandle window = sim.windows.Create({.className = "Chrome_WidgetWin_1",
                                                  .title = "Game",
                                                  .rect = {0, 0, picture.Width() - 1, picture.Height() - 1}});
  sim.windows.SetPicture(window, picture.Clone());

  ArtResources art(arguments.art.value_or(ArtSet::kBuiltin));
  const Platform ports{sim.windows, sim.input, sim.clock, sim.messages, sim.shell, art};
  Random random;
  MouseDriver mouse(sim.windows, sim.input, sim.clock, sim.messages, random);
  AimState aim(sim.clock.TickCount());
  GameScreen screen(ports, mouse, aim);
  if (arguments.pictures) {
    std::error_code error;
    if (!std::filesystem::is_directory(*arguments.pictures, error)) {
      std::fprintf(stderr, "inspect: no folder of learned pictures at %s\n", arguments.pictures->c_str());
      return 2;
    }
    for (LearnedPicture& kept : LearnedPictureFolder(*arguments.pictures).Load()) {
      screen.AdoptLearnedPicture(kept.id, std::move(kept.picture));
    }
  }

  bool located = false;
  for (int phase = kFirstSearchPhase; phase <= kLastSearchPhase && !located; ++phase) {
    located = screen.LocateGameArea();
  }
  // Two looks at the same picture: the first finds the aim's candidate, the second confirms it.
  if (located) screen.BuildSignature();
  const ScreenSignature signature = located ? screen.BuildSignature() : BlankSignature();
  const Point aimPoint = screen.AimPoint();
  const int32_t hold = aimPoint == kNoAimPoint ? 0 : aim.aimHoldTime;
  const Point anchor = screen.Anchor();
  std::printf("anchor: %d %d\n", anchor.x, anchor.y);
  std::printf("signature: %s\n", signature.c_str());
  std::printf("final: %d\n", located ? screen.ReadFinalScore() : 0);
  std::printf("round: %d\n", located ? screen.ReadRoundScore() : 0);
  std::printf("aim: %d %d %d\n", aimPoint.x, aimPoint.y, hold);

  if (arguments.annotated) {
    const Bitmap annotated = located ? Annotate(picture, screen.RegionTable(), signature) : picture.Clone();
    if (!WriteBmpFile(annotated, *arguments.annotated)) {
      std::fprintf(stderr, "inspect: cannot write %s\n", arguments.annotated->c_str());
      return 2;
    }
  }
  return located ? 0 : 1;
}

}  // namespace
}  // namespace zephyrin

int main(int argc, char** argv) {
  if (argc >= 4 && std::string_view(argv[1]) == "--learn") {
    return zephyrin::LearnFromScreenshots(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  }
  const std::optional<zephyrin::Arguments> arguments = zephyrin::Parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: inspect FILE.bmp [--annotate OUT.bmp] [--art builtin|alt] [--pictures DIR]\n"
                         "       inspect --learn DIR FILE.bmp...\n");
    return 2;
  }
  return zephyrin::Inspect(*arguments);
}
