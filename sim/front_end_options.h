#pragma once
// The command line shared by the window program and the render tool.
//
//   --seed N            the game's seed (default 1)
//   --log FILE          the ground-truth log, one JSON object per line
//   --x X --y Y         the window's outer top-left corner on the screen (default 40, 40)
//   --width W --height H  its outer size (default 1024 x 768)
//   --class NAME        window class (default "Chrome_WidgetWin_1")
//   --title TEXT        window title (default "Balloon Sky - Zove Games")
//   --frame-x DX --frame-y DY  the game frame's place in the window (default 192, 140)
//   --start SCREEN      start, board, board-empty, popup-N, corner-N, roundend-N, gameover-N,
//                       gameover-displaced-N
//   --pace FAST|HUMAN   animation speed (default HUMAN)
//   --boards ordinary|crowded|empty  crowded boards may leave no safe spot for a while, empty ones
//                       show nothing in the sky (default ordinary)
//   --art builtin|alt   the art set of the recognition pictures (default builtin)
//   --page-zoom PERCENT the page's zoom (default: the display's scale, dpi / 96)
//   --presses take|ignore  ignore: the game never reacts to the mouse, which is still logged
//   --out FILE          (render tool) the BMP file to write
//   --help
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/browser_chrome.h"
#include "sim/game_setup.h"
#include "sim/page_zoom.h"

namespace zephyrin {

struct FrontEndOptions {
  GameSetup setup;
  BrowserLook look;
  Point position{40, 40};
  std::string className = "Chrome_WidgetWin_1";
  std::string logFile;
  std::string outFile;
  std::optional<int32_t> pageZoom;  // none: the window's display scale
  bool help = false;
};

// False, with a message, for an unknown option, a missing or bad value, or --out where it is
// not offered.
bool ParseFrontEndOptions(const std::vector<std::string>& args, bool offersOut, FrontEndOptions& options,
                          std::string& error);
std::string FrontEndUsage(std::string_view program, bool offersOut);

}  // namespace zephyrin
