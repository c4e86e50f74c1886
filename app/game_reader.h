#pragma once
// The game reader as the controller sees it: where the game is, one look at it, and the numbers on
// its end screens. The application binds it to GameScreen; tests script it.
#include <cstdint>

#include "platform/geometry.h"
#include "recognition/game_look.h"

namespace zephyrin {

class GameReader {
 public:
  virtual ~GameReader() = default;
  virtual bool IsGameWindowFound() const = 0;
  // The window the game was found in; kNoWindow while none is.
  virtual WindowHandle GameWindow() const = 0;
  virtual bool IsGameAreaLocated() const = 0;
  // One location attempt; true when the game is located.
  virtual bool LocateGameArea() = 0;
  // The game window changed recently (its browser zoom reset is still due).
  virtual bool NewWindowPending() const = 0;
  // The game is located and its window is the foreground window.
  virtual bool IsGameForeground() const = 0;
  virtual void BringGameToFront() = 0;
  // A fresh look at the game; its signature is the blank one while the game is not located.
  virtual GameLook TakeLook() = 0;
  // The numbers on the game-over and the round-end screen; negative when unreadable.
  virtual int32_t ReadFinalScore() = 0;
  virtual int32_t ReadRoundScore() = 0;
  // The last search found the primary marker in the left third of the game window.
  virtual bool AnchorInLeftThird() const = 0;
  // The game is on screen but its own pictures are still being learned.
  virtual bool Learning() const = 0;
};

}  // namespace zephyrin
