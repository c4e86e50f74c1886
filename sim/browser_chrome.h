#pragma once
// The browser-like window the game is shown in: a tab with the title, window buttons, a toolbar
// with the address, and the page on which the game's frame sits.
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

struct BrowserLook {
  int32_t width = 1024;  // the window's outer size
  int32_t height = 768;
  std::string title = "Balloon Sky - Zove Games";
  std::string address = "www.zove.com/games/balloonbounce";
  Point frame{192, 140};  // the game frame's top-left corner in the window
};

inline constexpr int32_t kBrowserTabsHeight = 36;
inline constexpr int32_t kBrowserToolbarBottom = 76;

// The window without the game: a 24-bit picture of the window's size.
Bitmap DrawBrowserWindow(const BrowserLook& look);

// What a point of the window is, for a front end that lets the window be moved and closed.
enum class ChromePart { kPage, kCaption, kMinimize, kMaximize, kClose };
ChromePart ChromePartAt(const BrowserLook& look, Point window);

}  // namespace zephyrin
