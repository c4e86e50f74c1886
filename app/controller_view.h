#pragma once
// What the controller needs of the main window: the status line, the look of the play buttons,
// the board preview, and two window handles. The Windows dialog implements it; tests record it.
#include <cstdint>
#include <string_view>

#include "platform/geometry.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// The five fields of the status line.
namespace status_field {
inline constexpr uint32_t kMessage = 0;
inline constexpr uint32_t kTime = 1;
inline constexpr uint32_t kGames = 2;
inline constexpr uint32_t kBest = 3;
inline constexpr uint32_t kTokens = 4;
}  // namespace status_field

class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void SetStatusText(uint32_t field, std::string_view text, bool redraw) = 0;
};

class ControllerView : public StatusLine {
 public:
  // STOP faces and both hint buttons disabled while on; AUTOPLAY faces and the hint buttons
  // enabled (Show Hint only while the window is expanded) while off.
  virtual void SetAutoPlayButtons(bool on) = 0;
  // The board preview: the signature of a look at the game, and the targets of a hint.
  virtual void SetSignature(const ScreenSignature& signature) = 0;
  virtual void SetTargets(const TargetList& targets) = 0;
  // The main window, which owns the controller's timers.
  virtual WindowHandle MainWindow() const = 0;
  // The AutoPlay button: holding the mouse on it never counts as the user taking over.
  virtual WindowHandle AutoPlayButton() const = 0;
};

}  // namespace zephyrin
