/*
 * Switches the main window between its two heights by moving the command buttons and the bottom
 * edge by the same distance, then records the new state in the window.
 */
#include "app/win32/collapse.h"

#include "chrome/button_faces.h"
#include "chrome/main_window_layout.h"

namespace zephyrin {

void ToggleCollapse(CSkinDialog& window, bool autoPlayOn) {
  const HWND hwnd = window.GetSafeHwnd();
  RECT frame{};
  GetWindowRect(hwnd, &frame);
  constexpr int kButtons[] = {kAutoPlayButtonId, kShowHintButtonId, kPlayHintButtonId, kCollapseButtonId};
  // Measured before anything moves, so each button is shifted from its old place.
  RECT buttons[4]{};
  for (size_t i = 0; i < 4; ++i) buttons[i] = window.ChildRect(window.GetDlgItem(kButtons[i]));

  const int32_t offset = ScaledCollapseOffset(window.Dpi());
  window.CollapseOffset = offset;
  // The state being switched to; window.Expanded keeps the old one until the end. At 96 dpi
  // collapsing gives a shift of -232, so a button at 300 goes to 68, and expanding adds 232 and
  // brings it back.
  const bool expand = window.Expanded == 0;
  const int32_t shift = expand ? offset : -offset;

  ShowWindow(window.GetDlgItem(kPreviewId), expand ? SW_SHOW : SW_HIDE);
  for (size_t i = 0; i < 4; ++i) {
    const RECT& r = buttons[i];
    MoveWindow(window.GetDlgItem(kButtons[i]), r.left, r.top + shift, r.right - r.left, r.bottom - r.top,
               TRUE);
  }
  MoveWindow(hwnd, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top + shift, TRUE);
  // Takes the new state from expand, as window.Expanded is not updated yet.
  EnableWindow(window.GetDlgItem(kShowHintButtonId), PlayButtonsFor(autoPlayOn, expand).showHintEnabled);
  SetWindowTextW(window.GetDlgItem(kCollapseButtonId), expand ? L"Collapse" : L"Expand");
  window.Expanded = expand ? 1 : 0;
  window.SetCollapseButton(expand);
}

}  // namespace zephyrin
