#pragma once
// Collapse and Expand: the main window without and with the board preview.
#include <cstdint>

#include "chrome/win32/skin_dialog.h"

namespace zephyrin {

// Collapses an expanded window or expands a collapsed one: the preview hides or shows, the four
// command buttons and the window's bottom edge move by the skin's rows above the
// statistics panel (232 at 96 dpi, scaled with the window), the Collapse button
// changes its caption and faces. Show Hint works only while expanded and auto-play is off.
void ToggleCollapse(CSkinDialog& window, bool autoPlayOn);

}  // namespace zephyrin
