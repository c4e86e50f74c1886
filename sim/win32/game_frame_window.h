#pragma once
// The game's window on a real desktop: a frameless window of the given class and title whose
// whole area is the browser-like picture. It paints the game with SetDIBitsToDevice, hands mouse
// and key messages to the game with the tick count, and repaints on a timer while the picture
// changes, after every change of its size, and once a second in any case, as a browser keeps its
// page drawn: a paint the system drops (Wine may, around a resize by another program) is made good.
// The tab strip drags the window; its buttons minimise and close it. The page is zoomed by the
// window's display scale unless the options fix the zoom; the window keeps its outer size.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "sim/front_end_options.h"
#include "sim/game_window.h"

namespace zephyrin {

class GameFrameWindow {
 public:
  GameFrameWindow(const FrontEndOptions& options, GameLog::Sink sink);
  GameFrameWindow(const GameFrameWindow&) = delete;
  GameFrameWindow& operator=(const GameFrameWindow&) = delete;

  // Registers the class, makes the window and the game in it at the window's dpi, and shows it;
  // false when that fails.
  bool Create(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Mouse(UINT message, LPARAM lParam);
  // Milliseconds since the window was made, from the wrapping tick count.
  uint64_t Now();
  void RefreshIfChanged();

  const FrontEndOptions options_;
  GameLog::Sink sink_;
  std::optional<GameWindow> game_;  // once the window, and so its dpi, is known
  HWND window_ = nullptr;
  DWORD lastTick_ = 0;
  uint64_t elapsed_ = 0;
  uint64_t paintedKey_ = 0;
  uint64_t paintedAt_ = 0;
  ChromePart pressedPart_ = ChromePart::kPage;
};

}  // namespace zephyrin
