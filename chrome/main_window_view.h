#pragma once
// What the controller may do to the main window: write the status line and switch the faces of
// the command buttons. The skinned dialog implements it; tests use a fake.
#include <cstdint>
#include <string_view>

namespace zephyrin {

class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  // False for a field above 4 (nothing changes). redraw repaints only that field.
  virtual bool SetStatusText(uint32_t field, std::string_view text, bool redraw) = 0;
  // STOP faces and both hint buttons disabled while auto-play runs; AUTOPLAY faces, Play Hint
  // enabled and Show Hint enabled only while expanded otherwise.
  virtual void SetAutoPlayButtons(bool on) = 0;
  // COLLAPSE faces while expanded, EXPAND faces while collapsed.
  virtual void SetCollapseButton(bool expanded) = 0;
};

}  // namespace zephyrin
