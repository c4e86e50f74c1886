/*
 * Keeps what the window shows (skin, status texts, field rectangles, scale) and paints it all from
 * there. SetStatusText stores a text and invalidates just its field, and OnPaint later copies the
 * skin and letters every field over it. MeasureClient derives the field rectangles from the client
 * size and the scale, so it runs at start, after a resize and after a change of scale. The buttons
 * paint themselves; this class only hands them faces and a scale.
 */
#include "chrome/win32/skin_dialog.h"

#include "chrome/button_faces.h"
#include "chrome/main_window_layout.h"
#include "chrome/win32/scaled_picture.h"
#include "chrome/win32/status_lettering.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {

CSkinDialog::CSkinDialog(int templateId, int skinBitmapId, HWND parent)
    : CDialog(templateId, parent), skinId_(skinBitmapId) {
  skin_.Load(skinBitmapId);
}

void CSkinDialog::ScaleTo(int32_t dpi) {
  if (dpi == dpi_) return;
  // Stored before MeasureClient runs below, which reads it to place the status fields.
  dpi_ = dpi;
  LoadScaledPicture(skin_, skinId_, dpi);
  for (CBitmapBtn* button : {&autoPlayButton_, &playHintButton_, &showHintButton_, &collapseButton_}) {
    button->SetDpi(dpi);
  }
  statusFont_.DeleteObject();  // the next paint makes it at the new size
  // Zero means no rows are cut and stays zero; an offset already in use is replaced by the one for
  // the new scale.
  if (CollapseOffset != 0) CollapseOffset = ScaledCollapseOffset(dpi);
  MeasureClient();
}

void CSkinDialog::DoDataExchange() {
  BindControl(kAutoPlayButtonId, autoPlayButton_);
  BindControl(kPlayHintButtonId, playHintButton_);
  BindControl(kShowHintButtonId, showHintButton_);
  BindControl(kCollapseButtonId, collapseButton_);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  Expanded = 1;
  MeasureClient();
  autoPlayButton_.SetBitmaps(kAutoPlayFaces);
  playHintButton_.SetBitmaps(kPlayHintFaces);
  showHintButton_.SetBitmaps(kShowHintFaces);
  collapseButton_.SetBitmaps(kCollapseFaces);
  return TRUE;
}

bool CSkinDialog::SetStatusText(uint32_t field, std::string_view text, bool redraw) {
  if (field >= kStatusFieldCount) return false;
  std::wstring wide = WideFromUtf8(text);
  // The same text again (the search's message, twice a second) needs no new paint.
  if (wide == texts_[field]) return true;
  texts_[field] = std::move(wide);
  // Without redraw the text is only stored, and shows whenever the field is next painted.
  if (redraw) InvalidateRect(rects_[field], true);
  return true;
}

void CSkinDialog::RepaintAll() {
  if (!hwnd_) return;
  UpdateWindow(hwnd_);
  Invalidate(true);
}

void CSkinDialog::SetAutoPlayButtons(bool on) {
  // The faces and the enabled states depend on both auto-play and whether the preview is expanded,
  // so Expanded must be up to date before this call.
  const PlayButtons buttons = PlayButtonsFor(on, Expanded != 0);
  autoPlayButton_.SetBitmaps(buttons.autoPlay);
  EnableWindow(GetDlgItem(kShowHintButtonId), buttons.showHintEnabled);
  EnableWindow(GetDlgItem(kPlayHintButtonId), buttons.playHintEnabled);
  RepaintAll();
}

void CSkinDialog::SetCollapseButton(bool expanded) {
  collapseButton_.SetBitmaps(CollapseFaces(expanded));
  RepaintAll();
}

void CSkinDialog::FitClient(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return;
  // The frame (caption, menu bar, borders) is whatever the system makes of it: measure, then
  // grow or shrink by the difference. A second pass catches a menu bar that rewrapped.
  for (int pass = 0; pass < 2; ++pass) {
    RECT window{};
    GetWindowRect(hwnd_, &window);
    const RECT client = GetClientRect();
    // For example, a 600 x 400 client that should be 620 x 380 gives dx = 20 and dy = -20, so a
    // 616 x 459 window becomes 636 x 439.
    const int dx = size.width - (client.right - client.left);
    const int dy = size.height - (client.bottom - client.top);
    if (dx == 0 && dy == 0) break;
    // SWP_NOMOVE makes the system ignore the two zero coordinates, which keeps the top-left corner
    // in place.
    SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left + dx, window.bottom - window.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CSkinDialog::OnSize(UINT, int, int height) {
  Default();
  if (height > 0) MeasureClient();  // minimised: keep the layout
}

void CSkinDialog::MeasureClient() {
  client_ = GetClientRect();
  const auto rects = StatusRects(client_.right - client_.left, client_.bottom - client_.top, dpi_);
  for (size_t i = 0; i < kStatusFieldCount; ++i) {
    rects_[i] = RECT{rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
  }
}

void CSkinDialog::OnPaint() {
  CPaintDC dc(hwnd_);
  const HDC target = dc.GetSafeHdc();
  {
    // The inner block ends the skin's selection and deletes the memory context before any
    // lettering starts.
    MemoryDc memory(target);
    SelectedObject selected(memory.get(), skin_.GetSafeHandle());
    const RECT client = GetClientRect();
    if (skin_) {
      // Collapsed, the copy starts CollapseOffset rows down the skin: with an offset of 300,
      // client row 0 shows skin row 300.
      BitBlt(target, 0, 0, client.right - client.left, client.bottom - client.top, memory.get(), 0,
             Expanded ? 0 : CollapseOffset, SRCCOPY);
    }
  }
  // Made on first use and again after ScaleTo has deleted it, so it follows the current scale.
  if (!statusFont_) statusFont_.Create(DefaultStatusLogFont(dpi_));
  // Stays selected through the loop, because DrawStatusText letters with whatever font the target
  // holds.
  SelectedObject font(target, statusFont_.GetSafeHandle());
  for (size_t i = 0; i < kStatusFieldCount; ++i) DrawStatusText(target, rects_[i], texts_[i]);
}

}  // namespace zephyrin
