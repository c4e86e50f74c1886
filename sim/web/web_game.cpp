// The game as a web page: the page's script drives one GameWindow the size of the game's frame,
// which is the page's canvas, so window points are canvas pixels. The script passes the page's
// options as refgame's command line, input in canvas pixels with the time of its clock, and takes
// the picture (RGBA, for putImageData) and the log lines from here.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/front_end_options.h"
#include "sim/game_layout.h"
#include "sim/game_window.h"

namespace zephyrin {
namespace {

struct WebGame {
  std::string log;    // lines not yet taken, each ended by '\n'
  std::string taken;  // what the last take handed out
  std::string error;
  std::vector<uint8_t> rgba;
  uint64_t shownKey = 0;
  bool shown = false;
  std::unique_ptr<GameWindow> window;
};

BrowserLook FrameSizedLook() {
  BrowserLook look;
  look.width = layout::kFrameWidth;
  look.height = layout::kFrameHeight;
  look.frame = {0, 0};
  return look;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    parts.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

MouseButton ButtonOf(int button) {
  if (button == 1) return MouseButton::kMiddle;
  if (button == 2) return MouseButton::kRight;
  return MouseButton::kLeft;
}

}  // namespace
}  // namespace zephyrin

using zephyrin::WebGame;

extern "C" {

// A page's game, owned by the script until zweb_delete.
EMSCRIPTEN_KEEPALIVE WebGame* zweb_new() { return new WebGame; }
EMSCRIPTEN_KEEPALIVE void zweb_delete(WebGame* game) { delete game; }

// `args`: refgame's options, one word a line. False, with zweb_error's text, when they are bad.
EMSCRIPTEN_KEEPALIVE int zweb_start(WebGame* game, const char* args, double now) {
  using namespace zephyrin;
  WebGame& page = *game;
  FrontEndOptions options;
  page.error.clear();
  if (!ParseFrontEndOptions(SplitLines(args), false, options, page.error)) return 0;
  page.window = std::make_unique<GameWindow>(
      options.setup, FrameSizedLook(), [&page](const std::string& line) { page.log += line + '\n'; },
      static_cast<uint64_t>(now), PageScale{.fixedZoom = kUnzoomed});
  page.rgba.assign(static_cast<size_t>(layout::kFrameWidth) * layout::kFrameHeight * 4, 255);
  page.shown = false;
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* zweb_error(const WebGame* game) { return game->error.c_str(); }

// kind: 0 down, 1 up, 2 move; button as the DOM numbers it (0 left, 1 middle, 2 right).
EMSCRIPTEN_KEEPALIVE void zweb_mouse(WebGame* game, int kind, int x, int y, int button, double now) {
  using namespace zephyrin;
  GameWindow* window = game->window.get();
  if (!window) return;
  const uint64_t t = static_cast<uint64_t>(now);
  if (kind == 0) window->MouseDown({x, y}, ButtonOf(button), t);
  else if (kind == 1) window->MouseUp({x, y}, ButtonOf(button), t);
  else window->MouseMove({x, y}, t);
}

EMSCRIPTEN_KEEPALIVE void zweb_key(WebGame* game, int virtualKey, int down, double now) {
  if (game->window) game->window->Key(static_cast<uint16_t>(virtualKey), down != 0, static_cast<uint64_t>(now));
}

// Plays the game up to `now`; true when the picture differs from the one last taken.
EMSCRIPTEN_KEEPALIVE int zweb_advance(WebGame* game, double now) {
  WebGame& page = *game;
  if (!page.window) return 0;
  page.window->AdvanceTo(static_cast<uint64_t>(now));
  return !page.shown || page.window->PictureKey() != page.shownKey;
}

// The picture at the game's present moment: kFrameWidth x kFrameHeight RGBA pixels, top row first.
EMSCRIPTEN_KEEPALIVE const uint8_t* zweb_picture(WebGame* game) {
  using namespace zephyrin;
  WebGame& page = *game;
  if (!page.window) return nullptr;
  const Bitmap& picture = page.window->Picture();
  uint8_t* out = page.rgba.data();
  for (int32_t y = 0; y < layout::kFrameHeight; ++y) {
    const uint8_t* row = picture.TopRow(y);
    for (int32_t x = 0; x < layout::kFrameWidth; ++x, out += 4) {
      out[0] = row[x * 3 + 2];
      out[1] = row[x * 3 + 1];
      out[2] = row[x * 3];
    }
  }
  page.shownKey = page.window->PictureKey();
  page.shown = true;
  return page.rgba.data();
}

// The log lines written since the last take, each ended by '\n'; valid until the next take.
EMSCRIPTEN_KEEPALIVE const char* zweb_take_log(WebGame* game) {
  WebGame& page = *game;
  page.taken.swap(page.log);
  page.log.clear();
  return page.taken.c_str();
}

EMSCRIPTEN_KEEPALIVE int zweb_frame_width() { return zephyrin::layout::kFrameWidth; }
EMSCRIPTEN_KEEPALIVE int zweb_frame_height() { return zephyrin::layout::kFrameHeight; }

}  // extern "C"
